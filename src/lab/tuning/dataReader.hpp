#pragma once
// Reads back a laboratory file from the desktop folder: the first two data lines below the
// header, as two rows of numbers (a gain vector and its spreads in the twiddle snapshot).

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace outpost::engine {
class DesktopFolder;
class Log;
}  // namespace outpost::engine

namespace outpost::lab::tuning {

class dataReader {
public:
    dataReader() = delete;

    // Row 0 from the second line, row 1 from the third, n columns each.
    using Rows = std::array<std::vector<float>, 2>;

    // n is the number of fields of the second line less the empty one after its final ", ";
    // row 1 takes the first n fields of the third line and the lines after it are ignored.
    // nullopt when there is no such file (not logged: the caller says what it was looking
    // for), or when the file cannot be read as two rows of n >= 1 numbers (logged once).
    static std::optional<Rows> readFile(const engine::DesktopFolder& desktop, std::string_view filename,
                                        engine::Log& log);
};

}  // namespace outpost::lab::tuning
