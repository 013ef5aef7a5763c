#pragma once

// What the tests' stand-in D-Bus services share: a thread of their own with
// its own main context, a connection to the bus at an address, one object
// with one interface, and a well-known name owned on that bus. The owner
// answers the calls; signals go out from any thread.

#include <gio/gio.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace testsupport {

class StandInService {
 public:
  struct Exported {
    std::string name;           // the well-known name to own
    std::string path;           // the object's path
    const char* introspection;  // one interface
    GDBusInterfaceMethodCallFunc onCall;
    void* owner;  // handed to onCall
  };

  StandInService(const char* address, Exported exported) : exported_(std::move(exported)) {
    thread_ = std::thread([this, addr = std::string(address)] { run(addr); });
    std::unique_lock lock(mu_);
    cv_.wait(lock, [this] { return ready_; });
  }
  ~StandInService() {
    g_main_context_invoke(
        context_,
        [](gpointer loop) -> gboolean {
          g_main_loop_quit(static_cast<GMainLoop*>(loop));
          return G_SOURCE_REMOVE;
        },
        loop_);
    thread_.join();
  }
  StandInService(const StandInService&) = delete;
  StandInService& operator=(const StandInService&) = delete;

  bool owned() const { return owned_; }

  // Sends `signal` of the interface from the object, and waits until it left.
  void emit(const char* interface, const char* signal, GVariant* params) {
    g_dbus_connection_emit_signal(bus_, nullptr, exported_.path.c_str(), interface, signal, params,
                                  nullptr);
    g_dbus_connection_flush_sync(bus_, nullptr, nullptr);
  }

 private:
  void run(const std::string& address) {
    context_ = g_main_context_new();
    g_main_context_push_thread_default(context_);
    loop_ = g_main_loop_new(context_, FALSE);
    bus_ = g_dbus_connection_new_for_address_sync(
        address.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, nullptr);
    if (bus_) {
      GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(exported_.introspection, nullptr);
      vtable_.method_call = exported_.onCall;
      g_dbus_connection_register_object(bus_, exported_.path.c_str(), node->interfaces[0], &vtable_,
                                        exported_.owner, nullptr, nullptr);
      g_dbus_node_info_unref(node);
      g_autoptr(GVariant) reply = g_dbus_connection_call_sync(
          bus_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
          "RequestName", g_variant_new("(su)", exported_.name.c_str(), 4u), G_VARIANT_TYPE("(u)"),
          G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
      guint32 code = 0;
      if (reply) g_variant_get(reply, "(u)", &code);
      owned_ = code == 1;  // primary owner
    }
    {
      std::lock_guard lock(mu_);
      ready_ = true;
    }
    cv_.notify_all();
    g_main_loop_run(loop_);
    // Closing the connection gives the name up for the next service.
    if (bus_) {
      g_dbus_connection_close_sync(bus_, nullptr, nullptr);
      g_object_unref(bus_);
    }
    g_main_loop_unref(loop_);
    g_main_context_pop_thread_default(context_);
    g_main_context_unref(context_);
  }

  const Exported exported_;
  GDBusInterfaceVTable vtable_{};
  std::thread thread_;
  GMainContext* context_ = nullptr;
  GMainLoop* loop_ = nullptr;
  GDBusConnection* bus_ = nullptr;
  std::mutex mu_;
  std::condition_variable cv_;
  bool ready_ = false;
  bool owned_ = false;
};

// A private session bus for a test suite (GTestDBus). libnotify and GLib keep
// the shared session connection for the process, so the daemon is stopped
// without waiting for that connection to go (g_test_dbus_down would wait
// 30 s), and its closing must not end the process.
class PrivateSessionBus {
 public:
  PrivateSessionBus() : bus_(g_test_dbus_new(G_TEST_DBUS_NONE)) { g_test_dbus_up(bus_); }
  ~PrivateSessionBus() {
    if (GDBusConnection* c = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr)) {
      g_dbus_connection_set_exit_on_close(c, FALSE);
      g_object_unref(c);
    }
    g_test_dbus_stop(bus_);
  }
  PrivateSessionBus(const PrivateSessionBus&) = delete;
  PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;
  const char* address() const { return g_test_dbus_get_bus_address(bus_); }

 private:
  GTestDBus* bus_;
};

}  // namespace testsupport
