#pragma once
// The number text form of the laboratory's CSV files, independent of the process locale.

#include <optional>
#include <string>
#include <string_view>

namespace outpost::engine {

// Short decimal form with at most 7 significant digits: fixed notation when the decimal
// exponent e satisfies -5 < e < 7, else "d.ddddddE+XX" / "E-XX". "0" for zero (also
// -0), "NaN", "Infinity", "-Infinity".
std::string formatFloat(float value);

// The same form for a double, also rounded to 7 significant digits: a sum of float steps
// such as 5 × 0.02f reads "0.1", where the float nearest to it would read "0.09999999".
std::string formatDouble(double value);

// Parses the form above and plain decimal / exponent forms (e or E), with an optional
// leading sign and surrounding spaces; nullopt for anything else.
std::optional<float> parseFloat(std::string_view text);

std::string formatInt(long long value);

// Decimal integer in the 32-bit range with optional sign and surrounding spaces;
// nullopt on overflow or garbage.
std::optional<int> parseInt(std::string_view text);

}  // namespace outpost::engine
