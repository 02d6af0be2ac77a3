/*
 * Turns the text of a comma-separated file into two equally long rows of floats. readFile fetches
 * the text, rowsOf takes it apart with takeLine and fieldsOf, and numbersOf converts the fields.
 * Faults in the text travel up as messages and are logged in one place, readFile. Lines and fields
 * are views into that text, which readFile holds until the numbers have been copied out.
 */
#include "lab/tuning/dataReader.hpp"

#include <string>
#include <utility>

#include "engine/core/Log.hpp"
#include "engine/core/NumberText.hpp"
#include "engine/core/Result.hpp"
#include "engine/store/DesktopFolder.hpp"

namespace outpost::lab::tuning {

namespace {

// The text up to the next line end, without a "\r" before it; text moves past the line.
std::string_view takeLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Without a line end the whole rest is the line and text becomes empty, which rowsOf takes as
    // the sign that no further line follows.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// Splits at commas and yields at least one field, even for an empty line, so the size less one in
// rowsOf can't wrap below zero. Blanks are kept.
std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    while (true) {
        const std::size_t comma = line.find(',');
        fields.push_back(line.substr(0, comma));
        if (comma == std::string_view::npos) return fields;
        line.remove_prefix(comma + 1);
    }
}

// The first n fields as numbers; a failure names the field that is none.
engine::Result<std::vector<float>> numbersOf(const std::vector<std::string_view>& fields, std::size_t n,
                                             std::string_view lineName) {
    std::vector<float> numbers;
    numbers.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::optional<float> value = engine::parseFloat(fields[i]);
        if (!value) {
            return engine::fail("field " + std::to_string(i + 1) + " of its " + std::string(lineName) +
                                " line is not a number");
        }
        numbers.push_back(*value);
    }
    return numbers;
}

// The two rows of a file's text; a failure says why it has none.
engine::Result<dataReader::Rows> rowsOf(std::string_view text) {
    takeLine(text);  // the header
    if (text.empty()) return engine::fail("it has fewer than three lines");
    const std::vector<std::string_view> second = fieldsOf(takeLine(text));
    if (text.empty()) return engine::fail("it has fewer than three lines");
    const std::vector<std::string_view> third = fieldsOf(takeLine(text));
    // What follows the last comma isn't counted as a value: "1, 2, " has three fields and n is 2,
    // while a line without a comma has one and n is 0.
    const std::size_t n = second.size() - 1;
    if (n == 0) return engine::fail("its second line holds no value");
    // numbersOf indexes the fields up to n unchecked, so a shorter third line has to be refused
    // first.
    if (third.size() < n) {
        return engine::fail("its third line has " + std::to_string(third.size()) + " fields, fewer than the " +
                            std::to_string(n) + " values of its second line");
    }
    engine::Result<std::vector<float>> row0 = numbersOf(second, n, "second");
    if (!row0) return engine::fail(row0.error());
    engine::Result<std::vector<float>> row1 = numbersOf(third, n, "third");
    if (!row1) return engine::fail(row1.error());
    return dataReader::Rows{std::move(*row0), std::move(*row1)};
}

}  // namespace

std::optional<dataReader::Rows> dataReader::readFile(const engine::DesktopFolder& desktop, std::string_view filename,
                                                     engine::Log& log) {
    const std::optional<std::string> content = desktop.read(filename);
    if (!content) return std::nullopt;
    engine::Result<Rows> rows = rowsOf(*content);
    if (!rows) {
        log.error("dataReader: cannot read the laboratory file \"" + std::string(filename) + "\": " + rows.error());
        return std::nullopt;
    }
    return std::move(*rows);
}

}  // namespace outpost::lab::tuning
