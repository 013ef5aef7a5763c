// The freedesktop delivery against a stand-in notification service on a
// private session bus: what the desktop is told about the sender and its icon.

#include "notify/delivery.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace {

constexpr const char* kIntrospection = R"(
<node>
  <interface name="org.freedesktop.Notifications">
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="out"/>
    </method>
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
    <method name="GetServerInformation">
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
    </method>
  </interface>
</node>)";

struct Received {
  std::string appName;
  std::string appIcon;
  std::optional<std::string> desktopEntry;  // the hint, when sent
};

// Owns org.freedesktop.Notifications on its own thread and keeps the last Notify.
class StandInService {
 public:
  explicit StandInService(const char* address) {
    thread_ = std::thread([this, addr = std::string(address)] { run(addr); });
    std::unique_lock lock(mu_);
    cv_.wait(lock, [this] { return ready_; });
  }
  ~StandInService() {
    g_main_loop_quit(loop_);
    thread_.join();
  }
  bool owned() const { return owned_; }
  std::optional<Received> last() {
    std::lock_guard lock(mu_);
    return last_;
  }

 private:
  static void onCall(GDBusConnection*, const char*, const char*, const char*, const char* method,
                     GVariant* params, GDBusMethodInvocation* call, gpointer data) {
    auto* self = static_cast<StandInService*>(data);
    if (g_strcmp0(method, "GetCapabilities") == 0) {
      const char* caps[] = {"body", nullptr};
      g_dbus_method_invocation_return_value(call, g_variant_new("(^as)", caps));
      return;
    }
    if (g_strcmp0(method, "GetServerInformation") == 0) {
      g_dbus_method_invocation_return_value(
          call, g_variant_new("(ssss)", "stand-in", "test", "1", "1.2"));
      return;
    }
    Received r;
    g_autoptr(GVariant) hints = g_variant_get_child_value(params, 6);
    const char *name = nullptr, *icon = nullptr;
    g_variant_get_child(params, 0, "&s", &name);
    g_variant_get_child(params, 2, "&s", &icon);
    r.appName = name;
    r.appIcon = icon;
    const char* entry = nullptr;
    if (g_variant_lookup(hints, "desktop-entry", "&s", &entry)) r.desktopEntry = entry;
    {
      std::lock_guard lock(self->mu_);
      self->last_ = r;
    }
    g_dbus_method_invocation_return_value(call, g_variant_new("(u)", 1u));
  }

  void run(const std::string& address) {
    GMainContext* context = g_main_context_new();
    g_main_context_push_thread_default(context);
    loop_ = g_main_loop_new(context, FALSE);
    GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
        address.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, nullptr);
    if (bus) {
      GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kIntrospection, nullptr);
      static const GDBusInterfaceVTable vtable{onCall, nullptr, nullptr, {}};
      g_dbus_connection_register_object(bus, "/org/freedesktop/Notifications", node->interfaces[0],
                                        &vtable, this, nullptr, nullptr);
      g_dbus_node_info_unref(node);
      g_autoptr(GVariant) reply = g_dbus_connection_call_sync(
          bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
          "RequestName", g_variant_new("(su)", "org.freedesktop.Notifications", 4u),
          G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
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
    if (bus) g_object_unref(bus);
    g_main_loop_unref(loop_);
    g_main_context_pop_thread_default(context);
    g_main_context_unref(context);
  }

  std::thread thread_;
  GMainLoop* loop_ = nullptr;
  std::mutex mu_;
  std::condition_variable cv_;
  bool ready_ = false;
  bool owned_ = false;
  std::optional<Received> last_;
};

class Delivery : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    bus_ = g_test_dbus_new(G_TEST_DBUS_NONE);
    g_test_dbus_up(bus_);
    service_ = new StandInService(g_test_dbus_get_bus_address(bus_));
  }
  static void TearDownTestSuite() {
    delete service_;
    // libnotify keeps the session connection for the process, so the daemon
    // is stopped without waiting for that connection to go (g_test_dbus_down,
    // also run by the bus object's disposal, would wait 30 s), and its closing
    // must not end the process.
    if (GDBusConnection* c = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr)) {
      g_dbus_connection_set_exit_on_close(c, FALSE);
      g_object_unref(c);
    }
    g_test_dbus_stop(bus_);
  }
  static GTestDBus* bus_;
  static StandInService* service_;
};
GTestDBus* Delivery::bus_ = nullptr;
StandInService* Delivery::service_ = nullptr;

TEST_F(Delivery, SenderAndIconAsTheDesktopSeesThem) {
  ASSERT_TRUE(service_->owned());
  const std::string cwd = std::filesystem::current_path().string();
  struct Case {
    const char* name;
    notify::Message message;
    std::string icon;
    std::optional<std::string> entry;
  };
  const Case cases[] = {
      // Installed: no icon file beside the program, the launcher's icon by name.
      {"no icon file",
       {"Tamrivo", "t", "x", "", "org.example.Tamrivo"},
       "org.example.Tamrivo",
       "org.example.Tamrivo"},
      // From the build folder: the file wins, made absolute for the service.
      {"icon file",
       {"Tamrivo", "t", "x", "build/appicon.png", "org.example.Tamrivo"},
       cwd + "/build/appicon.png",
       "org.example.Tamrivo"},
      // A program with no launcher says nothing of one.
      {"no launcher", {"Tamrivo", "t", "x", "", ""}, "", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(notify::deliver(c.message));
    auto got = service_->last();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->appName, "Tamrivo");
    EXPECT_EQ(got->appIcon, c.icon);
    EXPECT_EQ(got->desktopEntry, c.entry);
  }
}

}  // namespace
