// The desktop's colour preference against a stand-in settings portal on a
// private session bus: read at the first question (ReadOne, or Read on an
// older portal), then followed through SettingChanged.

#include "shell/desktop_scheme.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Preference = shell::DesktopScheme::Preference;

constexpr const char* kIntrospection = R"(
<node>
  <interface name="org.freedesktop.portal.Settings">
    <method name="ReadOne">
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="v" direction="out"/>
    </method>
    <method name="Read">
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="v" direction="out"/>
    </method>
    <signal name="SettingChanged"><arg type="s"/><arg type="s"/><arg type="v"/></signal>
  </interface>
</node>)";

// Owns org.freedesktop.portal.Desktop on a thread of its own and answers the
// colour scheme it is given; an older portal knows only Read, whose answer
// carries one more variant.
class StandInPortal {
 public:
  StandInPortal(const char* address, guint32 scheme, bool readOneKnown)
      : scheme_(scheme), readOneKnown_(readOneKnown) {
    thread_ = std::thread([this, addr = std::string(address)] { run(addr); });
    std::unique_lock lock(mu_);
    cv_.wait(lock, [this] { return ready_; });
  }
  ~StandInPortal() {
    g_main_context_invoke(
        context_,
        [](gpointer loop) -> gboolean {
          g_main_loop_quit(static_cast<GMainLoop*>(loop));
          return G_SOURCE_REMOVE;
        },
        loop_);
    thread_.join();
  }
  bool owned() const { return owned_; }
  void change(const char* ns, const char* key, guint32 scheme) {
    g_dbus_connection_emit_signal(
        bus_, nullptr, "/org/freedesktop/portal/desktop", "org.freedesktop.portal.Settings",
        "SettingChanged", g_variant_new("(ssv)", ns, key, g_variant_new_uint32(scheme)), nullptr);
    g_dbus_connection_flush_sync(bus_, nullptr, nullptr);
  }

 private:
  static void onCall(GDBusConnection*, const char*, const char*, const char*, const char* method,
                     GVariant*, GDBusMethodInvocation* call, gpointer data) {
    auto* self = static_cast<StandInPortal*>(data);
    GVariant* value = g_variant_new_uint32(self->scheme_);
    if (g_strcmp0(method, "ReadOne") == 0) {
      if (!self->readOneKnown_) {
        g_dbus_method_invocation_return_error(call, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_METHOD,
                                              "No such method");
        return;
      }
      g_dbus_method_invocation_return_value(call, g_variant_new("(v)", value));
      return;
    }
    g_dbus_method_invocation_return_value(call, g_variant_new("(v)", g_variant_new_variant(value)));
  }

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
      GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kIntrospection, nullptr);
      static const GDBusInterfaceVTable vtable{onCall, nullptr, nullptr, {}};
      g_dbus_connection_register_object(bus_, "/org/freedesktop/portal/desktop",
                                        node->interfaces[0], &vtable, this, nullptr, nullptr);
      g_dbus_node_info_unref(node);
      g_autoptr(GVariant) reply = g_dbus_connection_call_sync(
          bus_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
          "RequestName", g_variant_new("(su)", "org.freedesktop.portal.Desktop", 4u),
          G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
      guint32 code = 0;
      if (reply) g_variant_get(reply, "(u)", &code);
      owned_ = code == 1;
    }
    {
      std::lock_guard lock(mu_);
      ready_ = true;
    }
    cv_.notify_all();
    g_main_loop_run(loop_);
    // Closing the connection gives the name up for the next portal.
    if (bus_) {
      g_dbus_connection_close_sync(bus_, nullptr, nullptr);
      g_object_unref(bus_);
    }
    g_main_loop_unref(loop_);
    g_main_context_pop_thread_default(context_);
    g_main_context_unref(context_);
  }

  guint32 scheme_;
  bool readOneKnown_;
  std::thread thread_;
  GMainContext* context_ = nullptr;
  GMainLoop* loop_ = nullptr;
  GDBusConnection* bus_ = nullptr;
  std::mutex mu_;
  std::condition_variable cv_;
  bool ready_ = false;
  bool owned_ = false;
};

// Runs the default main context, where the signal is heard, until `n`
// changes arrived or a second passed.
void iterateUntil(const std::vector<Preference>& seen, size_t n) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  while (seen.size() < n && std::chrono::steady_clock::now() < end) {
    g_main_context_iteration(nullptr, FALSE);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

class DesktopSchemeTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    bus_ = g_test_dbus_new(G_TEST_DBUS_NONE);
    g_test_dbus_up(bus_);
  }
  static void TearDownTestSuite() {
    if (GDBusConnection* c = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr)) {
      g_dbus_connection_set_exit_on_close(c, FALSE);
      g_object_unref(c);
    }
    g_test_dbus_stop(bus_);
  }
  static const char* address() { return g_test_dbus_get_bus_address(bus_); }
  static inline GTestDBus* bus_ = nullptr;
};

TEST_F(DesktopSchemeTest, ReadAtFirstAskFromEitherPortalMethod) {
  struct Case {
    const char* name;
    guint32 scheme;
    bool readOneKnown;
    Preference expected;
  };
  for (const auto& c : {Case{"dark", 1, true, true}, Case{"light", 2, true, false},
                        Case{"no preference", 0, true, std::nullopt},
                        Case{"older portal, light", 2, false, false}}) {
    SCOPED_TRACE(c.name);
    StandInPortal portal(address(), c.scheme, c.readOneKnown);
    ASSERT_TRUE(portal.owned());
    shell::DesktopScheme scheme([](Preference) {});
    EXPECT_EQ(scheme.prefersDark(), c.expected);
  }
}

TEST_F(DesktopSchemeTest, NoPortalStatesNone) {
  shell::DesktopScheme scheme([](Preference) {});
  EXPECT_EQ(scheme.prefersDark(), std::nullopt);
}

TEST_F(DesktopSchemeTest, FollowsTheColourSchemeAndNothingElse) {
  StandInPortal portal(address(), 2, true);
  ASSERT_TRUE(portal.owned());
  std::vector<Preference> seen;
  shell::DesktopScheme scheme([&](Preference p) { seen.push_back(p); });
  ASSERT_EQ(scheme.prefersDark(), false);

  portal.change("org.freedesktop.appearance", "color-scheme", 1);
  iterateUntil(seen, 1);
  ASSERT_EQ(seen, std::vector<Preference>{true});
  EXPECT_EQ(scheme.prefersDark(), true);

  // Other settings of the portal change nothing.
  portal.change("org.freedesktop.appearance", "accent-color", 2);
  portal.change("org.gnome.desktop.interface", "color-scheme", 2);
  portal.change("org.freedesktop.appearance", "color-scheme", 0);
  iterateUntil(seen, 2);
  EXPECT_EQ(seen, (std::vector<Preference>{true, std::nullopt}));
  EXPECT_EQ(scheme.prefersDark(), std::nullopt);
}

}  // namespace
