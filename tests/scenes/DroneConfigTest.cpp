/*
 * Checks how a drone configuration is read from a TOML file over a set of base values. Each test
 * uses a path in the temporary directory, a fresh log and default values, and calls the loader
 * with all three. A result that is present holds the base with the file's values laid over it; a
 * missing file gives no result. The number of log lines is checked too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Log.hpp"
#include "scenes/DroneConfig.hpp"
#include "support/CaseNames.hpp"

namespace outpost::scenes {
namespace {

namespace fs = std::filesystem;

class DroneConfigFile : public ::testing::Test {
protected:
    void SetUp() override {
        file =
            fs::temp_directory_path() /
            ("outpost-drone-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".toml");
    }
    // Removing a path that does not exist is no error, so this also suits the test that writes no
    // file.
    void TearDown() override { fs::remove(file); }
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the loader opens the file.
    void write(const std::string& text) const { std::ofstream(file) << text; }

    fs::path file;
    platform::Log log;
    const DroneConfig defaults{};
};

TEST_F(DroneConfigFile, OverridesTheKeysItNames) {
    // The drag is written as a whole number on purpose: a TOML integer must be accepted for a
    // float field.
    write("[drone]\nmass = 0.9\nangular_drag = 1\nbody_size = [1.0, 0.2, 1.5]\n");
    const auto config = loadDroneConfig(file, defaults, log);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->mass, 0.9f);
    EXPECT_EQ(config->angularDrag, 1.0f);
    EXPECT_EQ(config->bodySize, (platform::Vec3{1.0f, 0.2f, 1.5f}));
    // Keys that the file leaves out keep the value of the base passed in.
    EXPECT_EQ(config->drag, defaults.drag);
    EXPECT_EQ(config->rotorSpacing, defaults.rotorSpacing);
}

TEST_F(DroneConfigFile, WithoutADroneTableKeepsTheBase) {
    write("[other]\nx = 1\n");
    const auto config = loadDroneConfig(file, defaults, log);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->mass, defaults.mass);
}

TEST_F(DroneConfigFile, UnknownKeysAreLoggedAndIgnored) {
    // A misspelt key does not refuse the file: a configuration still comes back, and the single
    // log line is the only sign.
    write("[drone]\nmas = 2\n");
    EXPECT_TRUE(loadDroneConfig(file, defaults, log));
    EXPECT_EQ(log.lines().size(), 1u);
}

struct BadCase {
    const char* name;
    const char* text;
};

class BadDroneConfig : public DroneConfigFile, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadDroneConfig, IsRefusedWithOneLogLine) {
    write(GetParam().text);
    EXPECT_FALSE(loadDroneConfig(file, defaults, log));
    EXPECT_EQ(log.lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, BadDroneConfig,
                         ::testing::Values(BadCase{"NotToml", "[drone\nmass = "},
                                           BadCase{"ZeroMass", "[drone]\nmass = 0\n"},
                                           BadCase{"NegativeDrag", "[drone]\ndrag = -1\n"},
                                           BadCase{"TextSpacing", "[drone]\nrotor_spacing = \"wide\"\n"},
                                           BadCase{"TwoSides", "[drone]\nbody_size = [1, 1]\n"},
                                           BadCase{"FlatBody", "[drone]\nbody_size = [1, 0, 1]\n"}),
                         outpost::testing::caseName);

TEST_F(DroneConfigFile, AMissingFileIsRefused) {
    // Nothing has been written, so the path does not exist when the loader is called.
    EXPECT_FALSE(loadDroneConfig(file, defaults, log));
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
}  // namespace outpost::scenes
