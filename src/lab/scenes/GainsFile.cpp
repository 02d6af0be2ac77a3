#include "lab/scenes/GainsFile.hpp"

#include "engine/scene/GameObject.hpp"
#include "lab/tuning/configReader.hpp"

namespace outpost::lab::scenes {

namespace fs = std::filesystem;

GainsFile GainsFile::at(const fs::path& file) {
    const fs::path absolute = fs::absolute(file).lexically_normal();
    const fs::path folder = absolute.parent_path();
    GainsFile gains;
    // A file in the root folder has no folder name to give: "." keeps it in the desktop folder.
    gains.desktop = folder.has_filename() ? folder.parent_path() : folder;
    gains.folder = folder.has_filename() ? folder.filename().string() : ".";
    gains.name = absolute.extension() == ".csv" ? absolute.stem().string() : absolute.filename().string();
    return gains;
}

tuning::configReader& readGainsFrom(engine::GameObject& drone, const GainsFile& file) {
    auto& reader = drone.addComponent<tuning::configReader>();
    reader.readFile = true;
    reader.folder = file.folder;
    reader.PathFileToRead = file.name;
    return reader;
}

}  // namespace outpost::lab::scenes
