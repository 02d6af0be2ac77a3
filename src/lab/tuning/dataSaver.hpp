#pragma once
// Buffers rows of numbers under named columns and writes them as one of the laboratory's
// comma-separated files in the desktop folder: a header of the column names, then one line
// per row, every name and value followed by ", ".

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Result.hpp"

namespace outpost::engine {
class DesktopFolder;
}  // namespace outpost::engine

namespace outpost::lab::tuning {

class dataSaver {
public:
    // filename has no extension and may name a sub-folder before a backslash.
    dataSaver(const engine::DesktopFolder& desktop, std::string filename, std::vector<std::string> attributes);

    std::vector<std::string> attributes;
    std::string filename;
    std::int32_t counter = 0;  // rows added so far; the next row goes to this index

    // Copies the row into index counter, one value per attribute: extra values are cut off,
    // missing ones read 0. Rows are kept as they come, so there is no limit on their number.
    void addLine(std::span<const float> valLine);
    // Writes every row added so far, replacing any file of that name; a file that could not
    // be written is logged by the desktop folder and answered with the path and the reason.
    engine::Result<> saveOnFile() const;

    // Every row added holds one value per attribute, as a checkpoint read back must.
    [[nodiscard]] bool whole() const { return values_.size() == rowsKept_ * attributes.size() && counter >= 0; }
    // Names the rows added so far to a checkpoint's writer or reader.
    template <class Archive>
    void checkpoint(Archive& a) {
        a("rows", counter, rowsKept_, values_);
    }

private:
    const engine::DesktopFolder* desktop_;
    std::size_t rowsKept_ = 0;
    std::vector<float> values_;  // rowsKept_ rows one after another, attributes.size() values each
};

}  // namespace outpost::lab::tuning
