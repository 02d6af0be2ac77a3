/*
 * Writes instants as UTC text and reads times back by moving a cursor over the characters. A
 * Reader holds the position and a failure flag that stays set, so a parser can read a whole layout
 * in sequence and test the outcome once at the end. Calendar and clock ranges are checked after
 * the digits are read, in dateOf and timeOfDay. parseGeneralDateTime tries the year-first layout,
 * then the year-last one, each with a fresh Reader.
 */
#include "engine/core/DateText.hpp"

#include <array>
#include <charconv>
#include <cstdio>

namespace outpost::engine {

namespace {

using namespace std::chrono;

// Reads the text from left to right; every step fails once one has.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    // A number of min..max digits.
    int number(std::size_t minDigits, std::size_t maxDigits) {
        // Digits beyond maxDigits stay unread, so with a limit of 4 "12345-" yields 1234 and the
        // following expect('-') fails on the 5.
        std::size_t digits = 0;
        while (ok_ && digits < maxDigits && pos_ + digits < text_.size() && isDigit(text_[pos_ + digits]))
            ++digits;
        int value = 0;
        if (digits < minDigits) {
            ok_ = false;
            return 0;
        }
        // No error check is needed: the span holds only digits, and callers ask for at most four,
        // which fit an int.
        std::from_chars(text_.data() + pos_, text_.data() + pos_ + digits, value);
        pos_ += digits;
        return value;
    }
    void expect(char c) { ok_ = ok_ && take(c); }
    // A mismatch here is no failure, so optional parts can be probed; expect makes the same
    // mismatch final.
    bool take(char c) {
        if (!ok_ || pos_ >= text_.size() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }
    [[nodiscard]] char peek() const { return ok_ && pos_ < text_.size() ? text_[pos_] : '\0'; }
    [[nodiscard]] bool done() const { return ok_ && pos_ == text_.size(); }
    [[nodiscard]] bool ok() const { return ok_; }
    void fail() { ok_ = false; }

private:
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    std::string_view text_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

std::optional<sys_days> dateOf(int y, int m, int d) {
    const year_month_day date{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
    // Refuses 30 February, and also the month 0 that a failed read leaves behind.
    if (!date.ok()) return std::nullopt;
    return sys_days{date};
}

std::optional<seconds> timeOfDay(int h, int m, int s) {
    if (h > 23 || m > 59 || s > 59) return std::nullopt;
    return hours{h} + minutes{m} + seconds{s};
}

struct Clock {
    int h = 0;
    int m = 0;
    int s = 0;
};

Clock readClock(Reader& in, std::size_t minHourDigits) {
    Clock c;
    c.h = in.number(minHourDigits, 2);
    in.expect(':');
    c.m = in.number(2, 2);
    in.expect(':');
    c.s = in.number(2, 2);
    return c;
}

// " AM" / " PM" after a 12-hour clock: 12 AM is midnight, 12 PM noon.
bool applyMeridiem(Reader& in, Clock& c) {
    if (!in.take(' ')) return true;
    // Look before taking, since take moves past the letter that decides between morning and
    // afternoon.
    const char first = in.peek();
    if (!in.take('A') && !in.take('P')) return false;
    in.expect('M');
    if (!in.ok() || c.h < 1 || c.h > 12) return false;
    // 3 PM gives 3 + 12 = 15, while 12 PM gives 0 + 12 = 12 and 12 AM gives 0.
    c.h = c.h % 12 + (first == 'P' ? 12 : 0);
    return true;
}

std::optional<local_seconds> localReading(std::optional<sys_days> date, const Clock& c) {
    const std::optional<seconds> time = timeOfDay(c.h, c.m, c.s);
    if (!date || !time) return std::nullopt;
    return local_seconds{date->time_since_epoch() + *time};
}

// "YYYY-MM-DD" and the separator after it; no date when the numbers name none.
std::optional<sys_days> readYearFirstDate(Reader& in, char separator) {
    const int y = in.number(4, 4);
    in.expect('-');
    const int mo = in.number(2, 2);
    in.expect('-');
    const int d = in.number(2, 2);
    in.expect(separator);
    return dateOf(y, mo, d);
}

std::optional<local_seconds> yearFirst(std::string_view text) {
    Reader in(text);
    const std::optional<sys_days> date = readYearFirstDate(in, ' ');
    const Clock c = readClock(in, 2);
    if (!in.done()) return std::nullopt;
    return localReading(date, c);
}

std::optional<local_seconds> yearLast(std::string_view text) {
    Reader in(text);
    const int first = in.number(1, 2);
    // The first separator is remembered so that the second must match it: "12/24.2026" is refused.
    const char separator = in.peek();
    if (separator != '/' && separator != '.') return std::nullopt;
    in.expect(separator);
    const int second = in.number(1, 2);
    in.expect(separator);
    const int y = in.number(4, 4);
    in.expect(' ');
    Clock c = readClock(in, 1);
    if (!in.ok() || !applyMeridiem(in, c) || !in.done()) return std::nullopt;
    // "13/02/2026" can only be 13 February; "03/04/2026" is read as 4 March, but "03.04.2026" as 3
    // April.
    const bool dayFirst = separator == '.' || first > 12;
    return localReading(dayFirst ? dateOf(y, second, first) : dateOf(y, first, second), c);
}

}  // namespace

std::string formatIsoInstant(system_clock::time_point instant) {
    // floor, not truncation, keeps instants before 1970 right: half a second before the epoch
    // becomes 23:59:59 of the previous day.
    const sys_seconds whole = floor<seconds>(instant);
    const sys_days date = floor<days>(whole);
    const year_month_day ymd{date};
    const hh_mm_ss time{whole - date};
    std::array<char, 32> out{};
    std::snprintf(out.data(), out.size(), "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return out.data();
}

std::optional<system_clock::time_point> parseIsoInstant(std::string_view text) {
    Reader in(text);
    const std::optional<sys_days> date = readYearFirstDate(in, 'T');
    const Clock c = readClock(in, 2);
    nanoseconds fraction{0};
    if (in.take('.')) {
        // Nanoseconds per unit of the first decimal: ".25" adds 2 × 100,000,000 and 5 ×
        // 10,000,000. After nine digits the scale is 0, so further digits are consumed but add
        // nothing.
        long long scale = 100'000'000;
        for (; in.peek() >= '0' && in.peek() <= '9'; scale /= 10)
            fraction += nanoseconds{in.number(1, 1) * scale};
    }
    seconds offset{0};
    if (const char sign = in.peek(); sign == '+' || sign == '-') {
        in.expect(sign);
        const int oh = in.number(2, 2);
        in.expect(':');
        const int om = in.number(2, 2);
        if (oh > 23 || om > 59) in.fail();
        offset = (sign == '-' ? -1 : 1) * (hours{oh} + minutes{om});
    } else {
        in.expect('Z');
    }
    const std::optional<seconds> time = timeOfDay(c.h, c.m, c.s);
    if (!in.done() || !date || !time) return std::nullopt;
    // The offset is how far local time runs ahead of UTC, so it is subtracted: 10:00:00+02:00 is
    // 08:00:00Z.
    return system_clock::time_point{*date} + *time - offset + duration_cast<system_clock::duration>(fraction);
}

std::optional<local_seconds> parseGeneralDateTime(std::string_view text) {
    if (auto reading = yearFirst(text)) return reading;
    return yearLast(text);
}

}  // namespace outpost::engine
