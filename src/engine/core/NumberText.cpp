/*
 * Converts numbers to and from text with to_chars and from_chars. For writing, to_chars rounds to
 * seven significant digits in scientific form, and shortForm lays those digits out in fixed or
 * exponent notation. For reading, spaces, a plus sign and the special names are handled here, and
 * a number is accepted only if from_chars consumes the whole text.
 */
#include "engine/core/NumberText.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace outpost::engine {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The short form of a number that to_chars has rounded to 7 significant digits, "d.dddddde[+-]XX".
std::string shortForm(std::string_view sci) {
    bool negative = false;
    if (!sci.empty() && sci.front() == '-') {
        negative = true;
        sci.remove_prefix(1);
    }
    std::size_t ePos = sci.find('e');
    std::string digits;
    // The point is dropped; it is implied after the first digit. "1.234500e+03" gives digits
    // "1234500" and exponent 3.
    for (char c : sci.substr(0, ePos)) {
        if (isDigit(c)) digits.push_back(c);
    }
    int exponent = 0;
    std::string_view expText = sci.substr(ePos + 1);
    // from_chars accepts a leading minus but not a plus.
    if (!expText.empty() && expText.front() == '+') expText.remove_prefix(1);
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);
    // This may also strip zeros of the integer part, which the fixed form pads back below.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out;
    if (negative) out.push_back('-');
    if (exponent > -5 && exponent < 7) {
        if (exponent >= 0) {
            // With exponent 3 the integer part has 4 digits: "12345" becomes "1234.5", and "12" is
            // padded to "1200".
            auto intLen = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= intLen) {
                out += digits;
                out.append(intLen - digits.size(), '0');
            } else {
                out += digits.substr(0, intLen);
                out.push_back('.');
                out += digits.substr(intLen);
            }
        } else {
            out += "0.";
            // Digit "5" with exponent -3 takes two zeros after the point: "0.005".
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        }
    } else {
        out.push_back(digits[0]);
        if (digits.size() > 1) {
            out.push_back('.');
            out += digits.substr(1);
        }
        out.push_back('E');
        out.push_back(exponent < 0 ? '-' : '+');
        int mag = exponent < 0 ? -exponent : exponent;
        // The exponent has at least two digits, so ten million reads "1E+07".
        if (mag < 10) out.push_back('0');
        out += std::to_string(mag);
    }
    return out;
}

template <typename Number>
std::string formatNumber(Number value) {
    // These must be handled first, since shortForm relies on finding digits and an 'e'.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";
    char buf[32];
    // Precision 6 means one digit before the point and six after. The longest result, such as
    // "-1.234567e+308", has 14 characters, so the buffer always suffices.
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 6);
    return shortForm(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)));
}

}  // namespace

std::string formatFloat(float value) { return formatNumber(value); }

std::string formatDouble(double value) { return formatNumber(value); }

std::optional<float> parseFloat(std::string_view text) {
    std::string_view s = trim(text);
    if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (s == "Infinity" || s == "+Infinity") return std::numeric_limits<float>::infinity();
    if (s == "-Infinity") return -std::numeric_limits<float>::infinity();

    // body looks past the sign for the check below, while s keeps a minus for from_chars to read.
    std::string_view body = s;
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        body = s;
    } else if (!body.empty() && body.front() == '-') {
        body.remove_prefix(1);
    }
    // Only plain decimal forms: a digit or a point must follow the sign (this rejects
    // from_chars's own "inf" / "nan" spellings and a second sign).
    if (body.empty() || !(isDigit(body.front()) || body.front() == '.')) return std::nullopt;

    const char* first = s.data();
    const char* last = s.data() + s.size();
    float result = 0.0f;
    auto [ptr, ec] = std::from_chars(first, last, result, std::chars_format::general);
    // Also valid before ec is examined: for an out-of-range number, ptr still points past the
    // matched characters.
    if (ptr != last) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // Underflow to zero or a subnormal is a value; overflow is not.
        double d = 0.0;
        // Reading again as a double tells the two cases apart: "1e-50" narrows to 0, while "1e39"
        // exceeds the largest float and is refused.
        auto [dptr, dec] = std::from_chars(first, last, d, std::chars_format::general);
        if (dec != std::errc() || dptr != last) return std::nullopt;
        if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
            return std::nullopt;
        }
        return static_cast<float>(d);
    }
    if (ec != std::errc()) return std::nullopt;
    return result;
}

std::string formatInt(long long value) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

std::optional<int> parseInt(std::string_view text) {
    std::string_view s = trim(text);
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        // Without this, "+-5" would be read as -5 once the plus is gone.
        if (s.empty() || !isDigit(s.front())) return std::nullopt;
    }
    if (s.empty()) return std::nullopt;
    int result = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), result);
    // "3.5" stops at the point and leaves text over; 2147483648 sets ec.
    if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
    return result;
}

}  // namespace outpost::engine
