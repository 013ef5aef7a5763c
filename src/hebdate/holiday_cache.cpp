#include "hebdate/holiday_cache.h"

#include <map>
#include <mutex>
#include <shared_mutex>
#include <utility>

namespace hebdate::observance {

namespace {

// Year lists are immutable once inserted; readers share them by pointer, so a
// lookup holds the lock only for the map access. Two callers may build the
// same year at once: the later insert replaces an equal list.
class ObservanceCache {
 public:
  std::shared_ptr<const YearObservances> find(std::int64_t year, bool inIsrael) const {
    std::shared_lock lock(mutex_);
    auto it = years_.find({year, inIsrael});
    return it == years_.end() ? nullptr : it->second;
  }

  void insert(std::int64_t year, bool inIsrael, std::shared_ptr<const YearObservances> list) {
    std::unique_lock lock(mutex_);
    years_[{year, inIsrael}] = std::move(list);
  }

 private:
  mutable std::shared_mutex mutex_;
  std::map<std::pair<std::int64_t, bool>, std::shared_ptr<const YearObservances>> years_;
};

ObservanceCache& cache() {
  static ObservanceCache instance;
  return instance;
}

}  // namespace

std::shared_ptr<const YearObservances> observancesOf(std::int64_t year, bool inIsrael) {
  if (auto found = cache().find(year, inIsrael)) return found;
  auto built = std::make_shared<const YearObservances>(buildYearObservances(year, inIsrael));
  cache().insert(year, inIsrael, built);
  return built;
}

}  // namespace hebdate::observance
