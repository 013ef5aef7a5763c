#include <sys/stat.h>

#include <climits>
#include <optional>

#include "singleinstance/singleinstance.h"

namespace singleinstance {

namespace {

using Stamp = std::pair<long long, long>;  // seconds, nanoseconds

std::optional<Stamp> modTime(const std::filesystem::path& p) {
  struct stat st {};
  if (::stat(p.c_str(), &st) != 0) return std::nullopt;
  return Stamp{st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

void watch(const tamrivo::StopSignal& stop, const std::filesystem::path& path,
           const std::function<void()>& show, std::chrono::milliseconds period) {
  // A file left from an earlier run is the baseline, so it shows nothing.
  Stamp baseline = modTime(path).value_or(Stamp{LLONG_MIN, 0});
  while (!stop.WaitFor(period)) {
    auto t = modTime(path);
    if (!t || *t <= baseline) continue;
    baseline = *t;
    if (show) show();
  }
}

}  // namespace

std::jthread WatchShowSignals(std::shared_ptr<const tamrivo::StopSignal> stop,
                              ConfigDirFunc configDir, std::function<void()> show,
                              std::chrono::milliseconds period) {
  if (!configDir || !stop) return {};
  auto dir = configDir();
  if (!dir) return {};
  return std::jthread([stop = std::move(stop), path = *dir / kSignalFile, show = std::move(show),
                       period] { watch(*stop, path, show, period); });
}

}  // namespace singleinstance
