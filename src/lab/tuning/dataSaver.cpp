/*
 * Collects rows in one flat array and writes them out as text in a single call. addLine places a
 * row at index counter and moves counter on; saveOnFile writes from the first row up to counter,
 * so moving counter back shortens the output as well.
 */
#include "lab/tuning/dataSaver.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/NumberText.hpp"
#include "engine/store/DesktopFolder.hpp"

namespace outpost::lab::tuning {

dataSaver::dataSaver(const engine::DesktopFolder& desktop, std::string filename, std::vector<std::string> attributes)
    : attributes(std::move(attributes)), filename(std::move(filename)), desktop_(&desktop) {}

void dataSaver::addLine(std::span<const float> valLine) {
    // counter is a public field: a caller may move it back to write rows anew.
    const std::size_t row = static_cast<std::size_t>(std::max(counter, 0));
    const std::size_t width = attributes.size();
    rowsKept_ = std::max(rowsKept_, row + 1);
    // With 3 columns, row 2 starts at value 6 and the array needs at least 9. Rows skipped by a
    // counter moved ahead read as zeros.
    values_.resize(rowsKept_ * width);
    const auto first = values_.begin() + static_cast<std::ptrdiff_t>(row * width);
    const std::span<const float> kept = valLine.first(std::min(valLine.size(), width));
    // A row written over an older one keeps none of the older values.
    std::fill(std::copy(kept.begin(), kept.end(), first), first + static_cast<std::ptrdiff_t>(width), 0.0f);
    ++counter;
}

engine::Result<> dataSaver::saveOnFile() const {
    std::string text;
    for (const std::string& name : attributes) {
        text += name;
        text += ", ";
    }
    text += '\n';
    const std::size_t width = attributes.size();
    // After five rows and counter set back to 2, one addLine leaves rowsKept_ at 5 and counter at
    // 3, so three rows are written.
    const std::size_t rows = std::min(rowsKept_, static_cast<std::size_t>(std::max(counter, 0)));
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t column = 0; column < width; ++column) {
            text += engine::formatFloat(values_[row * width + column]);
            text += ", ";
        }
        text += '\n';
    }
    return desktop_->write(filename, text);
}

}  // namespace outpost::lab::tuning
