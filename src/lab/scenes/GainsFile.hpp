#pragma once
// A gain vector file named on the command line, as a drone's configuration reader reads it:
// the file's folder becomes the reader's folder inside a desktop folder one level up, and its
// name without ".csv" the file to read.

#include <filesystem>
#include <string>

namespace outpost::engine {
class GameObject;
}  // namespace outpost::engine

namespace outpost::lab::tuning {
class configReader;
}  // namespace outpost::lab::tuning

namespace outpost::lab::scenes {

struct GainsFile {
    std::filesystem::path desktop;
    std::string folder;
    std::string name;

    static GainsFile at(const std::filesystem::path& file);
};

// Gives a drone a configuration reader that loads the file on the drone's first frame; the
// drone's controller makes no gains of its own while the reader is there.
tuning::configReader& readGainsFrom(engine::GameObject& drone, const GainsFile& file);

}  // namespace outpost::lab::scenes
