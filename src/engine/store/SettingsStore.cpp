/*
 * Converts settings between their typed values and the text used in the file and in listings. The
 * writers and readers are pairs: settingTypeName() is undone by parseSettingType(), and
 * settingText() by the two strict parsers.
 */
#include "engine/store/SettingsStore.hpp"

#include <charconv>
#include <cmath>

#include "engine/core/NumberText.hpp"

namespace outpost::engine {

std::string_view settingTypeName(SettingType type) {
    switch (type) {
        case SettingType::Int:
            return "int";
        case SettingType::Float:
            return "float";
        case SettingType::Text:
            return "text";
    }
    // Reached only by a value outside the three enumerators, which is then named as text.
    return "text";
}

std::optional<SettingType> parseSettingType(std::string_view name) {
    if (name == "int") return SettingType::Int;
    if (name == "float") return SettingType::Float;
    if (name == "text") return SettingType::Text;
    return std::nullopt;
}

std::string settingText(int value) { return formatInt(value); }

std::string settingText(float value) {
    // Shortest round-trip form, unlike formatFloat's 7 significant digits, so a stored
    // value reads back bit for bit.
    char buf[32];
    // The shortest form of a float takes about fifteen characters at most, so the buffer suffices
    // and the error code is not looked at. to_chars writes no terminating zero; res.ptr marks the
    // end.
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

std::optional<int> parseSettingInt(std::string_view text) { return parseInt(text); }

std::optional<float> parseSettingFloat(std::string_view text) {
    auto value = parseFloat(text);
    // A value that parses but is infinite or NaN is turned into nullopt here, so callers need only
    // one test.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

}  // namespace outpost::engine
