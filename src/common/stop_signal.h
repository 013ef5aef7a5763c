#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace tamrivo {

// A signal that is closed once and carries no other message; loops wait on it
// instead of sleeping so that closing ends them at once.
class StopSignal {
 public:
  void Close() {
    {
      std::lock_guard lock(mu_);
      closed_ = true;
    }
    cv_.notify_all();
  }

  bool Closed() const {
    std::lock_guard lock(mu_);
    return closed_;
  }

  // Waits until `t`; true when the signal was closed meanwhile.
  template <class Clock, class Duration>
  bool WaitUntil(std::chrono::time_point<Clock, Duration> t) const {
    std::unique_lock lock(mu_);
    return cv_.wait_until(lock, t, [this] { return closed_; });
  }

  // Waits up to `d`; true when the signal was closed meanwhile.
  template <class Rep, class Period>
  bool WaitFor(std::chrono::duration<Rep, Period> d) const {
    std::unique_lock lock(mu_);
    return cv_.wait_for(lock, d, [this] { return closed_; });
  }

 private:
  mutable std::mutex mu_;
  mutable std::condition_variable cv_;
  bool closed_ = false;
};

}  // namespace tamrivo
