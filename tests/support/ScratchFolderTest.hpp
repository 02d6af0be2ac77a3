#pragma once
// A fixture with a fresh scratch folder of its own, removed with everything in it after the
// test: for tests that run the program against a data folder.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace outpost::testing {

class ScratchFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "outpost-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    std::filesystem::path root;
};

}  // namespace outpost::testing
