#pragma once
// A check for what must never happen, on in every build: where going on would read through a
// dead handle or another world's values, a failed check names the file, the line and what went
// wrong on standard error and stops the program, instead of a bare crash later or none at all.

namespace outpost::engine {

[[noreturn]] void checkFailed(const char* file, int line, const char* message);

}  // namespace outpost::engine

// A macro so that the file and line are the caller's and the message costs nothing until the
// condition fails.
#define OUTPOST_CHECK(condition, message) \
    ((condition) ? static_cast<void>(0) : ::outpost::engine::checkFailed(__FILE__, __LINE__, message))
