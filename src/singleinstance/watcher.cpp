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

void watch(const tamrivo::StopSignal& stop, const std::filesystem::path& path, Stamp baseline,
           const std::function<void()>& show, std::chrono::milliseconds period) {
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
  // A file left from an earlier run is the baseline, so it shows nothing. It is
  // read before returning, so a signal sent right after start is never taken for it.
  auto path = *dir / kSignalFile;
  Stamp baseline = modTime(path).value_or(Stamp{LLONG_MIN, 0});
  return std::jthread([stop = std::move(stop), path = std::move(path), baseline,
                       show = std::move(show),
                       period] { watch(*stop, path, baseline, show, period); });
}

}  // namespace singleinstance
