/*
 * Checks whether other users can reach a folder, and supplies a program copy and a command prefix
 * for running it as one of them.
 */
#include "support/Unprivileged.hpp"

namespace outpost::testing {

namespace fs = std::filesystem;

bool othersMayEnter(const fs::path& folder) {
    for (fs::path at = fs::absolute(folder); !at.empty(); at = at.parent_path()) {
        if ((fs::status(at).permissions() & fs::perms::others_exec) == fs::perms::none) return false;
        // The parent of the root is the root itself, so without this the walk would never end.
        if (at == at.root_path()) break;
    }
    return true;
}

fs::path reachableCopy(const fs::path& program, const fs::path& folder) {
    const fs::path copy = folder / "bin" / program.filename();
    if (!fs::exists(copy)) {
        fs::create_directories(copy.parent_path());
        fs::copy_file(program, copy);
        // Set explicitly, since the umask may have withheld access from others.
        fs::permissions(copy.parent_path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                                fs::perms::others_read | fs::perms::others_exec);
    }
    return copy;
}

std::vector<std::string> asNobody() { return {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"}; }

}  // namespace outpost::testing
