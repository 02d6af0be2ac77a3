// The stop that SIGINT and SIGTERM ask of a long run.

#include <gtest/gtest.h>

#include <csignal>

#include "apps/cli/StopSignal.hpp"

namespace outpost::apps {
namespace {

TEST(StopSignal, AnInterruptIsNotedInsteadOfEndingTheProcessUntilTheScopeEnds) {
    struct sigaction before {};
    sigaction(SIGINT, nullptr, &before);
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        const StopSignal stop;
        EXPECT_FALSE(StopSignal::requested());
        std::raise(signal);
        EXPECT_TRUE(StopSignal::requested());
    }
    struct sigaction after {};
    sigaction(SIGINT, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler) << "the handler is put back";
}

}  // namespace
}  // namespace outpost::apps
