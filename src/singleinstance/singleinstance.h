#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <thread>

#include "common/result.h"
#include "common/stop_signal.h"
#include "paths/paths.h"

namespace singleinstance {

using paths::ConfigDirFunc;
using tamrivo::Result;
using tamrivo::Status;

inline constexpr std::string_view kAlreadyRunning = "another instance is already running";
inline constexpr std::string_view kSignalFile = "show.signal";
inline constexpr std::chrono::milliseconds kPollPeriod{500};

// Frees the guard; safe to call once.
using ReleaseFunc = std::function<void()>;

// What a launch that finds the guard held does to the running copy's window:
// shows it, or (a start at login) leaves it as it is.
enum class WhenRunning { Show, Leave };

// Takes the per-session guard `name`. When another process holds it, sends the
// show signal (unless told to leave the window) and fails with kAlreadyRunning.
[[nodiscard]] Result<ReleaseFunc> Acquire(std::string_view name, const ConfigDirFunc& configDir,
                                          WhenRunning whenRunning = WhenRunning::Show);
bool IsAlreadyRunning(const tamrivo::Error& e);

// Writes "show.signal" in the configuration folder with the local time.
[[nodiscard]] Status SignalShow(const ConfigDirFunc& configDir);

// Polls the signal file's modification time on a thread of its own and runs
// `show` whenever it moves past the time seen at start. The thread ends when
// `stop` is closed; the returned handle joins it.
std::jthread WatchShowSignals(std::shared_ptr<const tamrivo::StopSignal> stop,
                              ConfigDirFunc configDir, std::function<void()> show,
                              std::chrono::milliseconds period = kPollPeriod);

}  // namespace singleinstance
