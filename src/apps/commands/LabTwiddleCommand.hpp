#pragma once
// `outpost lab twiddle`: the twiddle search tuning the drone's gains one at a time, headless,
// experiment by experiment, in one run or several on parallel threads.

namespace CLI {
class App;
}  // namespace CLI

namespace outpost::apps {

void addLabTwiddleCommand(CLI::App& lab, int& exitCode);

}  // namespace outpost::apps
