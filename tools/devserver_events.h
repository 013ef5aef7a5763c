#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

namespace devserver {

// Backend events fanned out to every open event stream. Each stream keeps a
// cursor into a short history, so a slow reader misses nothing recent.
class EventHub {
 public:
  struct Event {
    std::uint64_t seq;
    std::string name;
    std::string data;  // JSON text
  };

  void Publish(std::string name, std::string data) {
    {
      std::lock_guard lock(mu_);
      events_.push_back(Event{++last_, std::move(name), std::move(data)});
      if (events_.size() > kKeep) events_.pop_front();
    }
    cv_.notify_all();
  }

  std::uint64_t Latest() {
    std::lock_guard lock(mu_);
    return last_;
  }

  // The first event after `cursor`, waiting up to `wait`; nothing on time-out or close.
  std::optional<Event> Next(std::uint64_t cursor, std::chrono::milliseconds wait) {
    std::unique_lock lock(mu_);
    cv_.wait_for(lock, wait, [&] { return closed_ || last_ > cursor; });
    if (closed_) return std::nullopt;
    for (const auto& e : events_)
      if (e.seq > cursor) return e;
    return std::nullopt;
  }

  void Close() {
    {
      std::lock_guard lock(mu_);
      closed_ = true;
    }
    cv_.notify_all();
  }

  bool Closed() {
    std::lock_guard lock(mu_);
    return closed_;
  }

 private:
  static constexpr size_t kKeep = 256;
  std::mutex mu_;
  std::condition_variable cv_;
  std::deque<Event> events_;
  std::uint64_t last_ = 0;
  bool closed_ = false;
};

}  // namespace devserver
