#pragma once
// Whole-file replacement that a crash or power cut cannot leave half-written: the content
// goes to a temporary file beside the target, is flushed to disk, renamed over the target,
// and the folder is flushed so the rename itself is durable.

#include <filesystem>
#include <string>
#include <string_view>

namespace outpost::engine {

class AtomicFile {
public:
    // True when target now holds content. On false the old file (if any) is untouched, no
    // temporary is left behind, and error (when given) says what went wrong.
    static bool replace(const std::filesystem::path& target, std::string_view content, std::string* error = nullptr);
};

}  // namespace outpost::engine
