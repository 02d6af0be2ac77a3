#pragma once
// A fixture with a scratch desktop folder for the laboratory's file tests: the folder, its
// log, and the raw text of the files in it.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/store/DesktopFolder.hpp"
#include "support/ScratchFolderTest.hpp"

namespace outpost::lab::tuning::test {

class LabFolderTest : public testing::ScratchFolderTest {
protected:
    void SetUp() override {
        ScratchFolderTest::SetUp();
        desktop.emplace(root, log);
    }

    // Writes a file byte for byte, as another program might have left it.
    void put(const std::filesystem::path& relative, const std::string& text) const {
        std::filesystem::create_directories((root / relative).parent_path());
        std::ofstream(root / relative, std::ios::binary) << text;
    }
    [[nodiscard]] std::string text(const std::filesystem::path& relative) const {
        std::ifstream in(root / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    engine::Log log;
    std::optional<engine::DesktopFolder> desktop;
};

}  // namespace outpost::lab::tuning::test
