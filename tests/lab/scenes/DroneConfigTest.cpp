#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.hpp"
#include "lab/scenes/DroneConfig.hpp"
#include "support/CaseNames.hpp"

namespace outpost::lab::scenes {
namespace {

namespace fs = std::filesystem;

class DroneConfigFile : public ::testing::Test {
protected:
    void SetUp() override {
        // A parameterised case's name holds a slash, which must not make the file's folder.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        file = fs::temp_directory_path() / ("outpost-drone-" + name + ".toml");
    }
    void TearDown() override { fs::remove(file); }
    void write(const std::string& text) const { std::ofstream(file) << text; }

    fs::path file;
    engine::Log log;
    const DroneConfig defaults{};
};

TEST_F(DroneConfigFile, OverridesTheKeysItNames) {
    write("[drone]\nmass = 0.9\nangular_drag = 1\nbody_size = [1.0, 0.2, 1.5]\n");
    const auto config = loadDroneConfig(file, defaults, log);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->mass, 0.9f);
    EXPECT_EQ(config->angularDrag, 1.0f);
    EXPECT_EQ(config->bodySize, (engine::Vec3{1.0f, 0.2f, 1.5f}));
    EXPECT_EQ(config->drag, defaults.drag);
    EXPECT_EQ(config->rotorSpacing, defaults.rotorSpacing);
}

TEST_F(DroneConfigFile, WithoutADroneTableKeepsTheBase) {
    write("# nothing overridden\n");
    const auto config = loadDroneConfig(file, defaults, log);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->mass, defaults.mass);
}

TEST_F(DroneConfigFile, ValuesAtTheEdgesOfTheirRangesAreKept) {
    write("[drone]\nmass = 1000\ndrag = 0\nangular_drag = 100\nrotor_spacing = 0.01\nbody_size = [0.001, 100, 1]\n");
    const auto config = loadDroneConfig(file, defaults, log);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->mass, 1000.0f);
    EXPECT_EQ(config->rotorSpacing, 0.01f);
    EXPECT_EQ(config->bodySize, (engine::Vec3{0.001f, 100.0f, 1.0f}));
}

// A refused file and a piece of the one line it logs, which names the line and the key.
struct BadCase {
    const char* name;
    const char* text;
    const char* says;
};

class BadDroneConfig : public DroneConfigFile, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadDroneConfig, IsRefusedWithOneLogLine) {
    write(GetParam().text);
    EXPECT_FALSE(loadDroneConfig(file, defaults, log));
    ASSERT_EQ(log.lines().size(), 1u);
    const std::string line = log.lines()[0].text;
    EXPECT_NE(line.find(file.string()), std::string::npos) << line;
    EXPECT_NE(line.find(GetParam().says), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadDroneConfig,
    ::testing::Values(BadCase{"NotToml", "[drone\nmass = ", "line 1: "},
                      BadCase{"ZeroMass", "[drone]\nmass = 0\n", "line 2: drone.mass must be a number from 0.01"},
                      BadCase{"HeavyMass", "[drone]\nmass = 1001\n", "line 2: drone.mass must be"},
                      BadCase{"NanMass", "[drone]\nmass = nan\n", "line 2: drone.mass must be"},
                      BadCase{"FloatOverflow", "[drone]\nmass = 1e39\n", "line 2: drone.mass must be"},
                      BadCase{"NegativeDrag", "[drone]\ndrag = -1\n", "line 2: drone.drag must be"},
                      BadCase{"InfiniteDrag", "[drone]\ndrag = inf\n", "line 2: drone.drag must be"},
                      BadCase{"HugeAngularDrag", "[drone]\nangular_drag = 101\n", "drone.angular_drag must be"},
                      BadCase{"TextSpacing", "[drone]\nrotor_spacing = \"wide\"\n", "drone.rotor_spacing must"},
                      BadCase{"WideSpacing", "[drone]\n\nrotor_spacing = 200\n", "line 3: drone.rotor_spacing"},
                      BadCase{"TwoSides", "[drone]\nbody_size = [1, 1]\n", "line 2: drone.body_size must be"},
                      BadCase{"FlatBody", "[drone]\nbody_size = [1, 0, 1]\n", "drone.body_size must be"},
                      BadCase{"NanSide", "[drone]\nbody_size = [1, nan, 1]\n", "drone.body_size must be"},
                      BadCase{"UnknownKey", "[drone]\nmas = 2\n", "line 2: unknown key drone.mas"},
                      BadCase{"MisspeltTable", "[Drone]\nmass = 2\n", "line 1: unknown key or table Drone"},
                      BadCase{"OtherTable", "[drone]\n[other]\nx = 1\n", "line 2: unknown key or table other"},
                      BadCase{"KeyOutsideTables", "mass = 2\n[drone]\n", "line 1: unknown key or table mass"},
                      BadCase{"DroneNotATable", "drone = 5\n", "line 1: drone must be a table"}),
    outpost::testing::caseName);

TEST_F(DroneConfigFile, AMissingFileOrAFolderIsRefused) {
    EXPECT_FALSE(loadDroneConfig(file, defaults, log));
    EXPECT_FALSE(loadDroneConfig(file.parent_path(), defaults, log));
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_NE(log.lines()[1].text.find("not a readable file"), std::string::npos);
}

}  // namespace
}  // namespace outpost::lab::scenes
