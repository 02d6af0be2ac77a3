#pragma once
// The statuses the outpost program exits with: each means the same in every command, so a
// script can tell a failed run from a refused command line without knowing which one it ran.

namespace outpost::apps {

// The command did what it was asked.
inline constexpr int kExitOk = 0;
// It ran and failed: a file or store it could not use, a flight whose numbers broke, a window
// that would not open, a picture not taken, an unexpected error.
inline constexpr int kExitFailed = 1;
// It refused to start: a bad command line or an option value it cannot use.
inline constexpr int kExitRefused = 2;
// `lab maze`: the time ran out before the explorer finished.
inline constexpr int kExitMazeUnfinished = 3;
// `lab maze`: the explorer finished having seen too little of the maze to call it explored.
inline constexpr int kExitMazeIncomplete = 4;
// `lab maze`: a drone ended on the floor or against a wall.
inline constexpr int kExitMazeDroneDown = 5;

}  // namespace outpost::apps
