#pragma once
// Pieces of the names of parameterised test cases, which hold only letters, digits and underscores.

#include <charconv>
#include <string>

namespace outpost::testing {

// A number as it reads in a case name: 0.5 reads 0_5, -3.7 reads Minus3_7 and 10 reads 10.
inline std::string caseNumber(float value) {
    char digits[64];
    const char* const end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed).ptr;
    std::string name;
    for (const char* c = digits; c != end; ++c) {
        if (*c == '-') {
            name += "Minus";
        } else if (*c == '.') {
            name += '_';
        } else {
            name += *c;
        }
    }
    return name;
}

// Names a case after its parameter's own name, for tables whose rows carry one in a name field.
inline constexpr auto caseName = [](const auto& info) { return std::string(info.param.name); };

}  // namespace outpost::testing
