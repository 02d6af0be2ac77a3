// The store's contract, checked on every backend: types, absent values, hasKey, listing.

#include <cmath>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "StoreTestSupport.hpp"
#include "engine/core/Log.hpp"
#include "engine/store/MemorySettingsStore.hpp"
#include "engine/store/SqliteSettingsStore.hpp"

namespace outpost::engine {
namespace {

using testing::TempDir;

// Runs one set of tests against the memory store and the SQLite store, so both must behave alike.
// Each backend struct owns what its store needs and opens it; the typed fixture holds the backend
// and the store, and tests use the store only through the SettingsStore interface. Two further
// tests cover the conversion between numbers and text, which must be exact one way and strict the
// other.
struct MemoryBackend {
    std::unique_ptr<SettingsStore> open() { return std::make_unique<MemorySettingsStore>(); }
    Log log;
};

// Owns the folder and the log that the store is given, so it has to outlive the store.
struct SqliteBackend {
    std::unique_ptr<SettingsStore> open() {
        return std::make_unique<SqliteSettingsStore>(dir / "settings.sqlite3", log);
    }
    TempDir dir;
    Log log;
};

template <class Backend>
class SettingsStoreContract : public ::testing::Test {
protected:
    Backend backend;
    // Must follow backend: the initializer uses it, and the reverse order of destruction closes
    // the store before its folder and log go.
    std::unique_ptr<SettingsStore> store = backend.open();
};

using Backends = ::testing::Types<MemoryBackend, SqliteBackend>;
TYPED_TEST_SUITE(SettingsStoreContract, Backends);

TYPED_TEST(SettingsStoreContract, AbsentKeysReadTheirTypesZeroAndAreNotThere) {
    // The fixture is a template, so its members can be found only through this->.
    SettingsStore& s = *this->store;
    EXPECT_EQ(s.getInt("cash"), 0);
    EXPECT_EQ(s.getFloat("senstivity"), 0.0f);
    EXPECT_EQ(s.getString("TargetTime"), "");
    EXPECT_FALSE(s.hasKey("cash"));
    EXPECT_TRUE(s.entries().empty());
    // Reading absent keys is normal use and must not log anything.
    EXPECT_TRUE(this->backend.log.lines().empty());
}

TYPED_TEST(SettingsStoreContract, EachTypeReadsBackWhatWasWritten) {
    SettingsStore& s = *this->store;
    s.setInt("cash", 100);
    // The lowest int and, below, the smallest positive float would expose a store that narrows or
    // rounds its values.
    s.setInt("low", std::numeric_limits<int>::min());
    s.setFloat("senstivity", 0.75f);
    s.setFloat("tiny", std::numeric_limits<float>::denorm_min());
    s.setString("TargetTime", "05/17/2024 13:02:11");
    s.setString("empty", "");
    EXPECT_EQ(s.getInt("cash"), 100);
    EXPECT_EQ(s.getInt("low"), std::numeric_limits<int>::min());
    EXPECT_EQ(s.getFloat("senstivity"), 0.75f);
    EXPECT_EQ(s.getFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(s.getString("TargetTime"), "05/17/2024 13:02:11");
    // An empty string reads the same as an absent key, so only hasKey tells them apart.
    EXPECT_TRUE(s.hasKey("empty"));
    EXPECT_EQ(s.getString("empty"), "");
    s.setInt("cash", -5);
    EXPECT_EQ(s.getInt("cash"), -5);
    EXPECT_TRUE(s.allSaved());
}

TYPED_TEST(SettingsStoreContract, ReadingWithAnotherTypeGivesThatTypesAbsentValue) {
    SettingsStore& s = *this->store;
    s.setInt("cash", 100);
    // A read with the wrong type converts nothing: 100 does not become 100.0 or "100", and the
    // stored value stays.
    EXPECT_EQ(s.getFloat("cash"), 0.0f);
    EXPECT_EQ(s.getString("cash"), "");
    EXPECT_TRUE(s.hasKey("cash"));
    s.setString("cash", "lots");  // a write with another type replaces the value and its type
    EXPECT_EQ(s.getInt("cash"), 0);
    EXPECT_EQ(s.getString("cash"), "lots");
}

TYPED_TEST(SettingsStoreContract, EntriesListEveryKeySortedWithTypeAndText) {
    SettingsStore& s = *this->store;
    // Written as b, c, a, so the sorted result cannot come from the order of insertion.
    s.setString("b", "two words");
    s.setFloat("c", 0.1f);
    s.setInt("a", 7);
    std::vector<StoredSetting> expected{
        {"a", SettingType::Int, "7"}, {"b", SettingType::Text, "two words"}, {"c", SettingType::Float, "0.1"}};
    EXPECT_EQ(s.entries(), expected);
}

TEST(SettingText, FloatsUseTheShortestTextThatReadsBackExactly) {
    // Includes the largest finite float, the smallest normal one and 16777216, which is 2 to the
    // 24th, above which floats no longer hold every integer.
    for (float v : {0.75f, 0.1f, -2.5f, 1e20f, 3.4028235e38f, 1.17549435e-38f, 16777216.0f, 0.3333333f}) {
        std::string text = settingText(v);
        auto back = parseSettingFloat(text);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(*back, v) << text;
    }
    EXPECT_EQ(settingText(0.75f), "0.75");
    EXPECT_EQ(settingText(0.1f), "0.1");
}

TEST(SettingText, StrictReadersRefuseWhatIsNotOneValueOfTheType) {
    // 2147483648 and -2147483649 each lie one step outside a 32-bit int. The lowest value itself
    // is accepted below.
    for (const char* bad : {"abc", "1.5", "2147483648", "-2147483649", "", "12abc"}) {
        EXPECT_FALSE(parseSettingInt(bad)) << bad;
    }
    EXPECT_EQ(parseSettingInt("-2147483648"), std::numeric_limits<int>::min());
    // 1e40 is a well-formed number but exceeds the float range. A decimal comma and the words for
    // infinity and not-a-number are refused as well.
    for (const char* bad : {"1,5", "abc", "1e40", "NaN", "Infinity", "inf", "", "0.5x"}) {
        EXPECT_FALSE(parseSettingFloat(bad)) << bad;
    }
    EXPECT_EQ(parseSettingFloat("1e-3"), 1e-3f);
}

}  // namespace
}  // namespace outpost::engine
