#pragma once
// What a function that can fail for a reason its caller must see answers: its value (nothing
// for Result<>), or why it failed, in words fit to print. The type is [[nodiscard]], so no
// caller drops a failure unread. A function answers `return fail("why");` on failure.

#include <string>
#include <utility>

#include <tl/expected.hpp>

namespace outpost::engine {

template <class T = void>
class [[nodiscard]] Result : public tl::expected<T, std::string> {
public:
    using tl::expected<T, std::string>::expected;
};

// A failure, which a Result of any type takes.
using Failure = tl::unexpected<std::string>;

inline Failure fail(std::string reason) { return Failure(std::move(reason)); }

}  // namespace outpost::engine
