#include "engine/store/SettingMap.hpp"

namespace outpost::engine {

SettingType settingTypeOf(const SettingValue& value) {
    switch (value.index()) {
        case 0:
            return SettingType::Int;
        case 1:
            return SettingType::Float;
        default:
            return SettingType::Text;
    }
}

std::string settingText(const SettingValue& value) {
    if (const int* i = std::get_if<int>(&value)) return settingText(*i);
    if (const float* f = std::get_if<float>(&value)) return settingText(*f);
    return std::get<std::string>(value);
}

const SettingValue* SettingMap::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

int SettingMap::getInt(std::string_view key) const {
    const SettingValue* v = find(key);
    const int* i = v ? std::get_if<int>(v) : nullptr;
    return i ? *i : 0;
}

float SettingMap::getFloat(std::string_view key) const {
    const SettingValue* v = find(key);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : 0.0f;
}

std::string SettingMap::getString(std::string_view key) const {
    const SettingValue* v = find(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string();
}

bool SettingMap::has(std::string_view key) const { return find(key) != nullptr; }

void SettingMap::set(std::string_view key, SettingValue value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
}

std::vector<StoredSetting> SettingMap::entries() const {
    std::vector<StoredSetting> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_)
        out.push_back({key, settingTypeOf(value), settingText(value)});
    return out;
}

}  // namespace outpost::engine
