#pragma once
// A settings store that lives only as long as the object: for tests and throw-away worlds.

#include "engine/store/SettingMap.hpp"
#include "engine/store/SettingsStore.hpp"

namespace outpost::engine {

class MemorySettingsStore final : public SettingsStore {
public:
    [[nodiscard]] int getInt(std::string_view key) const override { return values_.getInt(key); }
    void setInt(std::string_view key, int value) override { values_.set(key, value); }
    [[nodiscard]] float getFloat(std::string_view key) const override { return values_.getFloat(key); }
    void setFloat(std::string_view key, float value) override { values_.set(key, value); }
    [[nodiscard]] std::string getString(std::string_view key) const override { return values_.getString(key); }
    void setString(std::string_view key, std::string_view value) override { values_.set(key, std::string(value)); }
    [[nodiscard]] bool hasKey(std::string_view key) const override { return values_.has(key); }
    // Memory is where this store keeps its values, so every write is saved.
    [[nodiscard]] bool allSaved() const override { return true; }
    [[nodiscard]] std::vector<StoredSetting> entries() const override { return values_.entries(); }

private:
    SettingMap values_;
};

}  // namespace outpost::engine
