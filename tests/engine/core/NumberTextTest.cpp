/*
 * Checks how numbers are turned into text and back. Floats and doubles are written with at most
 * seven significant digits, and the readers give an empty optional for text they refuse. One table
 * of values with their texts serves both formatters and the float reader, so a row added to it
 * must hold in both directions.
 */
#include "engine/core/NumberText.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace outpost::engine {
namespace {

struct FloatCase {
    float value;
    const char* text;
};

// The rows mark where the form changes: 0.0001 and 1234567 are written out, while 6.129676E-05 and
// 1E+07 take an exponent, with a sign and at least two digits.
const FloatCase kFloatCases[] = {
    {0.7635331f, "0.7635331"},       {20.0f, "20"},         {-0.5f, "-0.5"},
    {6.129676E-05f, "6.129676E-05"}, {1E+07f, "1E+07"},     {0.0001f, "0.0001"},
    {1234567.0f, "1234567"},         {1.5E-10f, "1.5E-10"}, {0.0f, "0"},
    {-1.25E+20f, "-1.25E+20"},       {100.0f, "100"},       {0.1f, "0.1"},
};

TEST(NumberTextTest, FormatTable) {
    for (const auto& c : kFloatCases)
        EXPECT_EQ(formatFloat(c.value), c.text) << c.text;
    // The eighth digit is rounded away, so 12345678 reads back as 12345680 in the parse table.
    EXPECT_EQ(formatFloat(12345678.0f), "1.234568E+07");
    EXPECT_EQ(formatFloat(-0.0f), "0");
    EXPECT_EQ(formatFloat(9999999.5f), "1E+07");  // rounds first, then picks the form
    EXPECT_EQ(formatFloat(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(formatFloat(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(formatFloat(-std::numeric_limits<float>::infinity()), "-Infinity");
}

TEST(NumberTextTest, FormatDoubleTable) {
    for (const auto& c : kFloatCases)
        EXPECT_EQ(formatDouble(static_cast<double>(c.value)), c.text) << c.text;
    // Widened to double, 0.02f is slightly below 0.02. Five steps give about 0.099999998, which
    // rounds to 0.1 at seven digits.
    const double step = 0.02f;
    EXPECT_EQ(formatDouble(5 * step), "0.1");  // the float nearest to it reads "0.09999999"
    EXPECT_EQ(formatDouble(6000 * step), "120");
    EXPECT_EQ(formatDouble(0.123456789), "0.1234568");
    EXPECT_EQ(formatDouble(-2.5e-300), "-2.5E-300");
    EXPECT_EQ(formatDouble(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(formatDouble(-std::numeric_limits<double>::infinity()), "-Infinity");
}

TEST(NumberTextTest, ParseTable) {
    for (const auto& c : kFloatCases) {
        auto v = parseFloat(c.text);
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_EQ(*v, c.value) << c.text;
    }
    struct ParseCase {
        const char* text;
        float value;
    };
    // The row for -0 passes with either sign of zero, since the two compare equal.
    const ParseCase more[] = {
        {"1.234568E+07", 12345680.0f},
        {"-0", 0.0f},
        {"+2.5", 2.5f},
        {"  3.25  ", 3.25f},
        {"1e3", 1000.0f},
        {"-4E-2", -0.04f},
        {".5", 0.5f},
        {"7", 7.0f},
    };
    for (const auto& c : more) {
        auto v = parseFloat(c.text);
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_EQ(*v, c.value) << c.text;
    }
    auto nan = parseFloat("NaN");
    ASSERT_TRUE(nan.has_value());
    // NaN is unequal to itself, so it can't be checked with EXPECT_EQ.
    EXPECT_TRUE(std::isnan(*nan));
    EXPECT_EQ(parseFloat("Infinity"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(parseFloat("-Infinity"), -std::numeric_limits<float>::infinity());
}

// The special values are accepted only as spelled in the table test, so inf and nan fail here.
// 1e50 is beyond the largest float, about 3.4E+38, and is refused rather than turned into
// infinity.
TEST(NumberTextTest, ParseRejects) {
    for (const char* text :
         {"1,5", "abc", "1.0x", "", "   ", "-", "+", "+-1", "--1", "inf", "nan", "1e", "1e50", "0x10", "1 2"}) {
        EXPECT_FALSE(parseFloat(text).has_value()) << '"' << text << '"';
    }
}

TEST(NumberTextTest, RoundTripKeepsSevenDigits) {
    for (float f : {3.14159265f, -2.7182818f, 1e-30f, 6.02214e23f, 123.456f, 1e-45f}) {
        auto v = parseFloat(formatFloat(f));
        ASSERT_TRUE(v.has_value()) << f;
        // Rounding to seven digits costs at most 5 parts in 10 million, within this tolerance. For
        // 1e-45f the tolerance underflows to zero, so that value must come back exactly.
        EXPECT_NEAR(*v, f, std::abs(f) * 1e-6f) << f;
    }
}

TEST(NumberTextTest, Ints) {
    EXPECT_EQ(formatInt(0), "0");
    EXPECT_EQ(formatInt(-42), "-42");
    EXPECT_EQ(formatInt(1234567890123LL), "1234567890123");
    EXPECT_EQ(parseInt("42"), 42);
    EXPECT_EQ(parseInt(" -7 "), -7);
    EXPECT_EQ(parseInt("+5"), 5);
    EXPECT_EQ(parseInt("2147483647"), 2147483647);
    // Written as a subtraction because 2147483648 doesn't fit an int. The texts one past either
    // limit are refused below.
    EXPECT_EQ(parseInt("-2147483648"), -2147483647 - 1);
    for (const char* text : {"2147483648", "-2147483649", "", "1.5", "12a", "abc", "+-1", "-"}) {
        EXPECT_FALSE(parseInt(text).has_value()) << '"' << text << '"';
    }
}

TEST(NumberTextTest, IndependentOfLocale) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // Copied because a later setlocale call may overwrite the string that the pointer refers to.
    std::string saved = previous ? previous : "C";
    // A failed call leaves the locale unchanged, so the skip has nothing to restore.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
    }
    // German text uses a decimal comma, which functions that follow the locale would write and
    // expect. EXPECT is used throughout so that a failure still reaches the line that restores the
    // locale for later tests.
    EXPECT_EQ(formatFloat(-0.5f), "-0.5");
    EXPECT_EQ(formatFloat(1234567.0f), "1234567");
    EXPECT_EQ(parseFloat("0.7635331"), 0.7635331f);
    EXPECT_FALSE(parseFloat("1,5").has_value());
    std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
}  // namespace outpost::engine
