#pragma once
// The typed key-value map behind both store backends: the whole store for the in-memory
// one, the read cache for the SQLite one.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/store/SettingsStore.hpp"

namespace outpost::engine {

using SettingValue = std::variant<int, float, std::string>;

SettingType settingTypeOf(const SettingValue& value);
std::string settingText(const SettingValue& value);

class SettingMap {
public:
    [[nodiscard]] int getInt(std::string_view key) const;
    [[nodiscard]] float getFloat(std::string_view key) const;
    [[nodiscard]] std::string getString(std::string_view key) const;
    [[nodiscard]] bool has(std::string_view key) const;
    [[nodiscard]] const SettingValue* find(std::string_view key) const;

    void set(std::string_view key, SettingValue value);

    [[nodiscard]] std::vector<StoredSetting> entries() const;
    [[nodiscard]] const std::map<std::string, SettingValue, std::less<>>& values() const { return values_; }

private:
    std::map<std::string, SettingValue, std::less<>> values_;
};

}  // namespace outpost::engine
