#include "hebdate/holidays/holiday_cache.h"

#include <array>
#include <atomic>
#include <mutex>
#include <shared_mutex>
#include <utility>

namespace hebdate::observance {

namespace {

// A few dozen years cover every view a session moves between; beyond that the
// least recently used year is dropped, so a long session stays small.
constexpr std::size_t kCachedYears = 24;

// Year lists are immutable once inserted; readers share them by pointer, so a
// lookup holds the shared lock only for a scan of the slots and marks its slot
// used with an atomic stamp. Two callers may build the same year at once: the
// later insert replaces an equal list.
class ObservanceCache {
 public:
  std::shared_ptr<const YearObservances> find(std::int64_t year, bool inIsrael) const {
    std::shared_lock lock(mutex_);
    for (const Slot& slot : slots_) {
      if (slot.list && slot.year == year && slot.inIsrael == inIsrael) {
        slot.lastUse.store(clock_.fetch_add(1, std::memory_order_relaxed) + 1,
                           std::memory_order_relaxed);
        return slot.list;
      }
    }
    return nullptr;
  }

  void insert(std::int64_t year, bool inIsrael, std::shared_ptr<const YearObservances> list) {
    std::unique_lock lock(mutex_);
    Slot* target = &slots_.front();
    for (Slot& slot : slots_) {
      if (slot.list && slot.year == year && slot.inIsrael == inIsrael) {
        target = &slot;
        break;
      }
      if (!slot.list) {
        if (target->list) target = &slot;
      } else if (target->list && slot.lastUse.load(std::memory_order_relaxed) <
                                     target->lastUse.load(std::memory_order_relaxed)) {
        target = &slot;
      }
    }
    target->year = year;
    target->inIsrael = inIsrael;
    target->list = std::move(list);
    target->lastUse.store(clock_.fetch_add(1, std::memory_order_relaxed) + 1,
                          std::memory_order_relaxed);
  }

 private:
  struct Slot {
    std::int64_t year = 0;
    bool inIsrael = false;
    std::shared_ptr<const YearObservances> list;  // empty slot when null
    mutable std::atomic<std::uint64_t> lastUse{0};
  };

  mutable std::shared_mutex mutex_;
  mutable std::atomic<std::uint64_t> clock_{0};
  std::array<Slot, kCachedYears> slots_;
};

ObservanceCache& cache() {
  static ObservanceCache instance;
  return instance;
}

// The list each thread used last, for the run of lookups in one year that a
// month or a year view makes: it skips the shared lock and the use stamp.
// Holding it keeps that one list alive for the thread even if the cache drops
// it, which is all the memory it costs.
struct LastUsed {
  std::int64_t year = 0;
  bool inIsrael = false;
  std::shared_ptr<const YearObservances> list;
};

thread_local LastUsed lastUsed;

}  // namespace

std::shared_ptr<const YearObservances> observancesOf(std::int64_t year, bool inIsrael) {
  if (lastUsed.list && lastUsed.year == year && lastUsed.inIsrael == inIsrael) return lastUsed.list;
  auto found = cache().find(year, inIsrael);
  if (!found) {
    found = std::make_shared<const YearObservances>(buildYearObservances(year, inIsrael));
    cache().insert(year, inIsrael, found);
  }
  lastUsed = {year, inIsrael, found};
  return found;
}

}  // namespace hebdate::observance
