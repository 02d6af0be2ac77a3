/*
 * Turns checkpoint text back into values, and refuses it whole if its header, version or checksum
 * is wrong. parse keeps the lines between header and checksum; a named read then runs open, one
 * get per value and close, which moves on to the next line. The get overloads draw on one shared
 * token position, so callers must ask for names and values in the order they were written. The
 * first failure stays in error_ and makes later opens return at once, so a caller may read
 * everything and ask status or finish at the end.
 */
#include "lab/tuning/CheckpointReader.hpp"

#include <charconv>
#include <cmath>

#include "lab/tuning/CheckpointWriter.hpp"

namespace outpost::lab::tuning {

namespace {

// A line end closes a line rather than separating two, so text that ends in one yields no empty
// last line; parse relies on this to find the checksum line at the back.
std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

// The tokens are views, so the line must outlive them; open passes an element of lines_, which
// stays unchanged while it is read. Two spaces in a row give an empty token, which number refuses.
std::vector<std::string_view> tokensOf(std::string_view line) {
    std::vector<std::string_view> tokens;
    while (!line.empty()) {
        const std::size_t space = line.find(' ');
        tokens.push_back(line.substr(0, space));
        line.remove_prefix(space == std::string_view::npos ? line.size() : space + 1);
    }
    return tokens;
}

// Lower case gives -1 as well: the writer escapes with capitals.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

engine::Result<CheckpointReader> CheckpointReader::parse(std::string text) {
    const std::string format(CheckpointWriter::kFormat);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. Passing it also proves that the text is not empty, which front and back below need.
    if (text.rfind(format + " ", 0) != 0) return engine::fail("it is not a tuning checkpoint");
    std::vector<std::string> lines = linesOf(text);
    const std::string version = lines.front().substr(format.size() + 1);
    // Compared before the checksum, so a checkpoint of another version is reported as that and not
    // as damage.
    if (version != std::to_string(CheckpointWriter::kVersion)) {
        return engine::fail("it was written by another version of the program (checkpoint version " + version +
                            "; this one reads version " + std::to_string(CheckpointWriter::kVersion) + ")");
    }
    // "end " and 16 hexadecimal digits, then the line's end.
    constexpr std::size_t kEndLine = 20;
    const std::string& last = lines.back();
    if (text.back() != '\n' || lines.size() < 2 || last.size() != kEndLine || last.rfind("end ", 0) != 0) {
        return engine::fail("it is damaged: it does not end with its checksum line, as a whole one does");
    }
    std::uint64_t expected = 0;
    const auto [ptr, ec] = std::from_chars(last.data() + 4, last.data() + last.size(), expected, 16);
    // The hash covers everything up to and including the line end before "end ". Left out are the
    // 20 characters of the last line and its own line end, 21 in all.
    const std::string_view checked = std::string_view(text).substr(0, text.size() - kEndLine - 1);
    if (ec != std::errc{} || ptr != last.data() + last.size() || expected != CheckpointWriter::checksum(checked)) {
        return engine::fail("it is damaged: its contents do not match its checksum");
    }
    lines.pop_back();
    lines.erase(lines.begin());
    return CheckpointReader(std::move(lines));
}

engine::Result<> CheckpointReader::status() const {
    if (!error_.empty()) return engine::fail(error_);
    return {};
}

engine::Result<> CheckpointReader::finish() const {
    if (!error_.empty()) return engine::fail(error_);
    if (next_ < lines_.size()) {
        return engine::fail("line " + std::to_string(next_ + 2) + " (" + lines_[next_].substr(0, 40) +
                            ") is more than this program reads");
    }
    return {};
}

bool CheckpointReader::open(std::string_view name) {
    if (!error_.empty()) return false;
    name_ = name;
    if (next_ >= lines_.size()) {
        error_ = "it ends before its line \"" + name_ + "\"";
        return false;
    }
    tokens_ = tokensOf(lines_[next_]);
    // Token 0 is the name, so the values start at 1.
    token_ = 1;
    if (tokens_.empty() || tokens_.front() != name) {
        failLine("it is not the line \"" + name_ + "\" this program reads there");
        return false;
    }
    return true;
}

// next_ moves on after the check, because failLine derives the line number from it.
void CheckpointReader::close() {
    if (error_.empty() && token_ != tokens_.size()) failLine("it holds more values than this program reads");
    ++next_;
}

void CheckpointReader::failLine(const std::string& why) {
    if (error_.empty()) error_ = "line " + std::to_string(next_ + 2) + ": " + why;
}

std::optional<std::string_view> CheckpointReader::token() {
    if (token_ >= tokens_.size()) {
        failLine("it holds fewer values than \"" + name_ + "\" has");
        return std::nullopt;
    }
    return tokens_[token_++];
}

// Consumes the token only when it is a lone "-"; a negative number such as "-3" is left for number
// to read.
bool CheckpointReader::peekAbsent() {
    if (token_ < tokens_.size() && tokens_[token_] == "-") {
        ++token_;
        return true;
    }
    return false;
}

// The whole token must be used up: "12x" is refused although it begins with a number, and so is a
// value outside T's range.
template <class T>
void CheckpointReader::number(T& value) {
    const std::optional<std::string_view> t = token();
    if (!t) return;
    const auto [ptr, ec] = std::from_chars(t->data(), t->data() + t->size(), value);
    if (ec != std::errc{} || ptr != t->data() + t->size()) {
        failLine("\"" + std::string(*t) + "\" is not the number \"" + name_ + "\" holds there");
    }
}

void CheckpointReader::get(int& value) { number(value); }
void CheckpointReader::get(long& value) { number(value); }
void CheckpointReader::get(unsigned long& value) { number(value); }
void CheckpointReader::get(std::uint32_t& value) { number(value); }
void CheckpointReader::get(float& value) { number(value); }
void CheckpointReader::get(double& value) { number(value); }

void CheckpointReader::get(bool& value) {
    // Starting from 0 leaves the flag false when its token is missing.
    int bit = 0;
    number(bit);
    if (bit != 0 && bit != 1) failLine("a flag of \"" + name_ + "\" is neither 0 nor 1");
    value = bit == 1;
}

void CheckpointReader::get(std::string& value) {
    const std::optional<std::string_view> t = token();
    if (!t) return;
    value.clear();
    if (*t == "%") return;
    for (std::size_t i = 0; i < t->size(); ++i) {
        if ((*t)[i] != '%') {
            value += (*t)[i];
            continue;
        }
        // Both digits must lie inside the token. In "a%20" the "%" is at 1 and 1 + 2 < 4, so the
        // digits 2 and 0 give 2 * 16 + 0 = 32, a space.
        const int high = i + 2 < t->size() ? hexDigit((*t)[i + 1]) : -1;
        const int low = i + 2 < t->size() ? hexDigit((*t)[i + 2]) : -1;
        if (high < 0 || low < 0) {
            failLine("a text of \"" + name_ + "\" has a \"%\" that escapes nothing");
            return;
        }
        value += static_cast<char>(high * 16 + low);
        i += 2;
    }
}

void CheckpointReader::get(std::vector<float>& values) {
    std::size_t count = 0;
    get(count);
    if (!error_.empty()) return;
    // Checked before the allocation, so a wrong count cannot ask for more floats than the line has
    // tokens left.
    if (count > tokens_.size() - token_) {
        failLine("a list of \"" + name_ + "\" is longer than its line");
        return;
    }
    values.assign(count, 0.0f);
    for (float& v : values)
        get(v);
}

void CheckpointReader::get(engine::Vec3& value) {
    get(value.x);
    get(value.y);
    get(value.z);
}

}  // namespace outpost::lab::tuning
