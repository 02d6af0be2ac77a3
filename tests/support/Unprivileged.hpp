#pragma once
// Running the program as a user whom the file system's permissions hold: no folder mode stops
// root, so a test that needs a refused write runs the program as nobody when it is root.

#include <filesystem>
#include <string>
#include <vector>

namespace outpost::testing {

// Whether a user who owns none of them may pass through every folder from / to folder.
bool othersMayEnter(const std::filesystem::path& folder);

// The program copied where any user can run it, folder/bin/<name>: the clone may lie under a
// folder only its owner may enter (as mktemp -d makes them). Copied once.
std::filesystem::path reachableCopy(const std::filesystem::path& program, const std::filesystem::path& folder);

// What runs a program as nobody through setpriv(1): the words before the program's own.
std::vector<std::string> asNobody();

}  // namespace outpost::testing
