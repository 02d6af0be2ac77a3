/*
 * Reads the text as an optional sign and decimal digits, and replaces it with the same number in
 * plain form: "+007" becomes "7" and "-0" becomes "0".
 */
#include "apps/cli/DecimalInteger.hpp"

#include <charconv>
#include <cstdint>
#include <string>

namespace outpost::apps {

DecimalInteger::DecimalInteger() {
    name_ = "DECIMAL";
    func_ = [](std::string& text) -> std::string {
        const bool negative = !text.empty() && text.front() == '-';
        // The sign is stepped over because from_chars takes no '+' and, for an unsigned type, no
        // '-'.
        const char* first = text.data() + (!text.empty() && (negative || text.front() == '+') ? 1 : 0);
        const char* last = text.data() + text.size();
        std::uint64_t magnitude = 0;
        const auto [end, error] = std::from_chars(first, last, magnitude);
        // Refuses in turn no digits at all, leftover text ("0x10" stops at the x) and a magnitude
        // beyond 64 bits.
        if (first == last || end != last || error != std::errc{}) return "a whole decimal number is expected";
        // Written back without leading zeros, so that CLI11 reads the same number in decimal.
        text = (negative && magnitude != 0 ? "-" : "") + std::to_string(magnitude);
        // An empty string is how a CLI11 validator reports success.
        return {};
    };
}

}  // namespace outpost::apps
