#pragma once
// A CLI11 transform for integer options: the text must be a whole decimal number, and leading
// zeros are dropped before CLI11 converts it, since CLI11 reads "010" as octal eight and "0x10"
// as sixteen where a user means ten and a typo.

#include <CLI/CLI.hpp>

namespace outpost::apps {

class DecimalInteger : public CLI::Validator {
public:
    DecimalInteger();
};

}  // namespace outpost::apps
