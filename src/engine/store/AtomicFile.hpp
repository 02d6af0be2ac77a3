#pragma once
// Whole-file replacement that a crash or power cut cannot leave half-written: the content
// goes to a temporary file beside the target, is flushed to disk, renamed over the target,
// and the folder is flushed so the rename itself is durable.

#include <filesystem>
#include <string_view>

#include "engine/core/Result.hpp"

namespace outpost::engine {

class AtomicFile {
public:
    // Makes target hold content; a failure leaves the old file (if any) untouched and no
    // temporary behind.
    static Result<> replace(const std::filesystem::path& target, std::string_view content);
};

}  // namespace outpost::engine
