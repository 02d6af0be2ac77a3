/*
 * Makes a uniquely named folder with mkdtemp, which fills in the X's in a writable buffer, and
 * removes it on destruction.
 */
#include "apps/play/TemporaryFolder.hpp"

#include <stdlib.h>

#include <string>
#include <system_error>
#include <vector>

namespace outpost::apps {

TemporaryFolder::TemporaryFolder(std::string_view prefix) {
    std::error_code failed;
    const std::filesystem::path base = std::filesystem::temp_directory_path(failed);
    if (failed) return;
    std::string pattern = (base / (std::string(prefix) + "-XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data())) path_ = name.data();
}

TemporaryFolder::~TemporaryFolder() {
    if (path_.empty()) return;
    // Errors go into a code nobody reads, because an exception leaving a destructor would end the
    // program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace outpost::apps
