/*
 * Reads a gains file in one of its accepted shapes and refuses others with a reason that tells the
 * user what the file is instead. The text is cut into lines and fields that are views into it, the
 * header decides the shape, and the rows below are then checked against that header. The result
 * owns its numbers, so the text may go once parsing is over. Failures travel back as results,
 * without the file's name, which is left to the caller.
 */
#include "apps/commands/LabGainsFile.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

#include "engine/core/NumberText.hpp"
#include "lab/tuning/GainVector.hpp"

namespace outpost::apps {

namespace {

using engine::fail;
using lab::tuning::kGainCount;

// Only spaces and tabs are dropped; the answer is a view into the same text.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// The lines without their "\r", the empty ones at the end left out.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a line break takes all that is left, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
    }
    // Only blank lines at the end go. One between rows stays, so the line numbers in messages
    // match the file, and it is refused for its number of values.
    while (!lines.empty() && trim(lines.back()).empty())
        lines.pop_back();
    return lines;
}

// The fields between commas, trimmed, without the empty one after a final ", ".
std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    while (true) {
        const std::size_t comma = line.find(',');
        fields.push_back(trim(line.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        line.remove_prefix(comma + 1);
    }
    // "0.1, 0.2, " splits into three fields and loses the empty third. A blank line keeps its
    // single empty field, so the list is never empty.
    if (fields.size() > 1 && fields.back().empty()) fields.pop_back();
    return fields;
}

// The four-iterator form of equal also compares the lengths, so a header with a column too few or
// too many does not match.
bool named(const std::vector<std::string_view>& header, const std::vector<std::string>& names) {
    return std::equal(header.begin(), header.end(), names.begin(), names.end());
}

// number is the line's place in the file counted from one, used only in messages; columns is the
// width of the header.
engine::Result<std::vector<float>> valuesOf(std::string_view line, std::size_t number, std::size_t columns) {
    const std::vector<std::string_view> fields = fieldsOf(line);
    const std::string where = "line " + std::to_string(number);
    if (fields.size() != columns) {
        return fail(where + " holds " + std::to_string(fields.size()) + " values where its header names " +
                    std::to_string(columns) + " columns");
    }
    std::vector<float> values;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::optional<float> value = engine::parseFloat(fields[i]);
        const std::string which = "value " + std::to_string(i + 1) + " of " + where + ", \"" + std::string(fields[i]);
        if (!value) return fail(which + "\", is not a number");
        if (!std::isfinite(*value)) return fail(which + "\", is not a finite number");
        values.push_back(*value);
    }
    return values;
}

}  // namespace

engine::Result<LabGainsFile> LabGainsFile::read(const std::filesystem::path& file) {
    // Cleared first so that the reason given below is not left over from an earlier call.
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad()) return fail(std::string("it cannot be read: ") + std::strerror(errno));
    return parse(text);
}

engine::Result<LabGainsFile> LabGainsFile::parse(std::string_view text) {
    const std::vector<std::string_view> lines = linesOf(text);
    if (lines.empty()) return fail("it is empty");
    const std::vector<std::string_view> header = fieldsOf(lines.front());
    // The two logs are recognised before the general header test so that naming one by mistake
    // gets a precise answer.
    if (named(header, {"lifetime", "fitness"})) {
        return fail("it is the genetic algorithm's log of lifetimes and fitness (geneticData), not gains");
    }
    if (named(header, {"overallFitness"})) {
        return fail("it is the twiddle search's trend of overall fitness (TwiddleTrend), not gains");
    }
    // A snapshot's genes are numbered from 2 because fitness takes the first column.
    std::vector<std::string> geneticHeader{"fitness"};
    for (std::string& column : lab::tuning::geneColumns(kGainCount, 2))
        geneticHeader.push_back(std::move(column));
    const bool genetic = named(header, geneticHeader);
    if (!genetic && !named(header, lab::tuning::geneColumns(kGainCount, 1))) {
        return fail(
            "its first line is not the header of a gains file: Attr1, ..., Attr24 above the genes (and their "
            "spreads or steps), or fitness, Attr2, ..., Attr25 above a genetic snapshot's fitness and genes");
    }
    const std::size_t rows = lines.size() - 1;
    if (rows == 0) return fail("it has a header and no genes below it");
    if (rows > (genetic ? 1u : 2u)) {
        return fail("it has " + std::to_string(rows) + " lines below its header, where " +
                    (genetic
                         ? std::string("a genetic snapshot has one")
                         : std::string("a gains file has the genes and at most one line of their spreads or steps")));
    }
    LabGainsFile gains;
    for (std::size_t row = 0; row < rows; ++row) {
        engine::Result<std::vector<float>> values = valuesOf(lines[row + 1], row + 2, header.size());
        if (!values) return fail(values.error());
        if (row == 0) {
            // Taking the last 24 values serves both shapes: a genetic row has 25 and loses its
            // leading fitness, a plain row has 24 and is taken whole.
            gains.genes.assign(values->end() - static_cast<std::ptrdiff_t>(kGainCount), values->end());
        } else {
            // Reached only by a plain file, since a genetic one with a second row was refused
            // above.
            gains.second = std::move(*values);
        }
    }
    // The texts are literals, so the view stays valid however long the result is kept.
    gains.shape = genetic        ? "a genetic snapshot (its fitness and 24 genes)"
                  : gains.second ? "24 genes and their spreads or steps"
                                 : "24 genes alone";
    return gains;
}

}  // namespace outpost::apps
