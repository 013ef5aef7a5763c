#pragma once

#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>

namespace devserver {

// cpp-httplib serves each connection on one task of its queue for as long as
// the connection lives. With its fixed pool, a few open event streams or
// clients sending their headers slowly would take every worker; here each
// connection gets a thread of its own, up to a bound, so a held connection
// holds only itself. Past the bound, accepting waits for a free slot.
class ConnectionThreads : public httplib::TaskQueue {
 public:
  explicit ConnectionThreads(std::size_t limit) : limit_(limit) {}
  ~ConnectionThreads() override { shutdown(); }

  void enqueue(std::function<void()> fn) override {
    std::unique_lock lock(mu_);
    cv_.wait(lock, [this] { return active_ < limit_; });
    ++active_;
    try {
      std::thread([this, fn] {
        fn();
        release();
      }).detach();
    } catch (const std::system_error&) {
      // No thread to be had: serve the connection here rather than drop it
      // (its socket is closed only by the task) or let the error end the server.
      lock.unlock();
      fn();
      release();
    }
  }

  // Waits until every connection has ended (the server has stopped accepting).
  void shutdown() override {
    std::unique_lock lock(mu_);
    cv_.wait(lock, [this] { return active_ == 0; });
  }

 private:
  void release() {
    std::lock_guard done(mu_);
    --active_;
    cv_.notify_all();
  }

  std::size_t limit_;
  std::size_t active_ = 0;
  std::mutex mu_;
  std::condition_variable cv_;
};

}  // namespace devserver
