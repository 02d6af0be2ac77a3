#pragma once
// The key-value settings store that keeps progress, cash and options between runs: 32-bit
// integer, 32-bit float and text values under text keys.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace outpost::engine {

static_assert(sizeof(int) == sizeof(std::int32_t), "stored integers are 32-bit");

enum class SettingType { Int, Float, Text };

// One stored key as a listing shows it; value is the text form of settingText().
struct StoredSetting {
    std::string key;
    SettingType type;
    std::string value;

    bool operator==(const StoredSetting&) const = default;
};

// Absent keys read 0, 0.0f and "". A key holds one value of one type: writing it with
// another type replaces the old value and its type, and reading it with a type other than
// the stored one yields that type's absent value (hasKey still answers true).
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    [[nodiscard]] virtual int getInt(std::string_view key) const = 0;
    virtual void setInt(std::string_view key, int value) = 0;
    [[nodiscard]] virtual float getFloat(std::string_view key) const = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    [[nodiscard]] virtual std::string getString(std::string_view key) const = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    [[nodiscard]] virtual bool hasKey(std::string_view key) const = 0;
    // False when a write cannot be kept where the store keeps its values (a file that cannot
    // be written); such writes are still read back by this object.
    [[nodiscard]] virtual bool writable() const { return true; }
    // False while a value written through this object is not where the store keeps it (its
    // file refused the write), so it would be lost at exit; a later write may still save it.
    [[nodiscard]] virtual bool allSaved() const = 0;

    // Every stored key, sorted by key.
    [[nodiscard]] virtual std::vector<StoredSetting> entries() const = 0;
};

// "int", "float", "text".
std::string_view settingTypeName(SettingType type);
std::optional<SettingType> parseSettingType(std::string_view name);

// The text forms used in the file and in listings, independent of the process locale.
// Floats use the shortest text that reads back to the same float ("0.75", "1e+20").
std::string settingText(int value);
std::string settingText(float value);
// Strict readers for those forms: the whole text must be one value of the type, in range;
// non-finite floats are refused.
std::optional<int> parseSettingInt(std::string_view text);
std::optional<float> parseSettingFloat(std::string_view text);

}  // namespace outpost::engine
