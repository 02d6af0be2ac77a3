// The settings store's text-to-number readers: any text is read or refused without harm, and
// whatever is read prints back as text that reads as the same value.

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/store/SettingsStore.hpp"

using namespace outpost::engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto value = parseSettingInt(text)) {
        if (parseSettingInt(settingText(*value)) != value) std::abort();
    }
    if (const auto value = parseSettingFloat(text)) {
        if (!std::isfinite(*value)) std::abort();
        const auto back = parseSettingFloat(settingText(*value));
        if (!back || std::bit_cast<std::uint32_t>(*back) != std::bit_cast<std::uint32_t>(*value)) std::abort();
    }
    (void)parseSettingType(text);
    return 0;
}
