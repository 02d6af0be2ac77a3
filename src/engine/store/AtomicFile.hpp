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

    // Removes the temporaries that replacements of files named *.suffix in folder (not below it)
    // left when their process was killed before the rename: those of processes that are gone,
    // and this one's, which has made none there yet when it asks.
    static void removeAbandoned(const std::filesystem::path& folder, std::string_view suffix);
};

}  // namespace outpost::engine
