#pragma once

// A stand-in freedesktop notification service on a private session bus: owns
// org.freedesktop.Notifications on a thread of its own, records every Notify,
// and sends ActionInvoked and NotificationClosed as a desktop does when the
// user presses a button or dismisses a notification.

#include <gio/gio.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/stand_in_service.h"

namespace testsupport {

struct NotifyCall {
  std::uint32_t id = 0;
  std::string appName;
  std::string appIcon;
  std::string summary;
  std::string body;
  std::vector<std::pair<std::string, std::string>> actions;  // key, label
  std::optional<std::string> desktopEntry;                   // the hint, when sent
};

class StandInNotifications {
 public:
  explicit StandInNotifications(const char* address)
      : service_(address, {.name = "org.freedesktop.Notifications",
                           .path = "/org/freedesktop/Notifications",
                           .introspection = kIntrospection,
                           .onCall = onCall,
                           .owner = this}) {}
  bool owned() const { return service_.owned(); }

  std::vector<NotifyCall> calls() {
    std::lock_guard lock(mu_);
    return calls_;
  }
  std::optional<NotifyCall> last() {
    std::lock_guard lock(mu_);
    if (calls_.empty()) return std::nullopt;
    return calls_.back();
  }
  // Waits (bounded) until `n` notifications came.
  std::vector<NotifyCall> waitForCalls(size_t n,
                                       std::chrono::seconds limit = std::chrono::seconds(10)) {
    std::unique_lock lock(mu_);
    cv_.wait_for(lock, limit, [&] { return calls_.size() >= n; });
    return calls_;
  }

  // The user pressed the button `key` ("default": clicked the notification),
  // the desktop giving its activation token first when it has one, and then
  // closed it (reason 2, dismissed by the user).
  void invoke(std::uint32_t id, const std::string& key, const std::string& token = "") {
    if (!token.empty()) emit("ActivationToken", g_variant_new("(us)", id, token.c_str()));
    emit("ActionInvoked", g_variant_new("(us)", id, key.c_str()));
    emit("NotificationClosed", g_variant_new("(uu)", id, 2u));
  }

 private:
  static constexpr const char* kIntrospection = R"(
<node>
  <interface name="org.freedesktop.Notifications">
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="out"/>
    </method>
    <method name="CloseNotification"><arg type="u" direction="in"/></method>
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
    <method name="GetServerInformation">
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
    </method>
    <signal name="ActionInvoked"><arg type="u"/><arg type="s"/></signal>
    <signal name="ActivationToken"><arg type="u"/><arg type="s"/></signal>
    <signal name="NotificationClosed"><arg type="u"/><arg type="u"/></signal>
  </interface>
</node>)";

  void emit(const char* signal, GVariant* params) {
    service_.emit("org.freedesktop.Notifications", signal, params);
  }

  static void onCall(GDBusConnection*, const char*, const char*, const char*, const char* method,
                     GVariant* params, GDBusMethodInvocation* call, gpointer data) {
    auto* self = static_cast<StandInNotifications*>(data);
    if (g_strcmp0(method, "GetCapabilities") == 0) {
      const char* caps[] = {"body", "actions", nullptr};
      g_dbus_method_invocation_return_value(call, g_variant_new("(^as)", caps));
      return;
    }
    if (g_strcmp0(method, "GetServerInformation") == 0) {
      g_dbus_method_invocation_return_value(
          call, g_variant_new("(ssss)", "stand-in", "test", "1", "1.2"));
      return;
    }
    if (g_strcmp0(method, "CloseNotification") == 0) {
      g_dbus_method_invocation_return_value(call, nullptr);
      return;
    }
    NotifyCall r;
    const char *name = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
    g_variant_get_child(params, 0, "&s", &name);
    g_variant_get_child(params, 2, "&s", &icon);
    g_variant_get_child(params, 3, "&s", &summary);
    g_variant_get_child(params, 4, "&s", &body);
    r.appName = name;
    r.appIcon = icon;
    r.summary = summary;
    r.body = body;
    g_autoptr(GVariant) actions = g_variant_get_child_value(params, 5);
    g_autofree const gchar** pairs = g_variant_get_strv(actions, nullptr);
    for (const gchar** p = pairs; p[0] && p[1]; p += 2) r.actions.emplace_back(p[0], p[1]);
    g_autoptr(GVariant) hints = g_variant_get_child_value(params, 6);
    const char* entry = nullptr;
    if (g_variant_lookup(hints, "desktop-entry", "&s", &entry)) r.desktopEntry = entry;
    {
      std::lock_guard lock(self->mu_);
      r.id = static_cast<std::uint32_t>(self->calls_.size() + 1);
      self->calls_.push_back(r);
    }
    self->cv_.notify_all();
    g_dbus_method_invocation_return_value(call, g_variant_new("(u)", r.id));
  }

  std::mutex mu_;
  std::condition_variable cv_;
  std::vector<NotifyCall> calls_;
  // Last: its thread ends before the members it reaches go.
  StandInService service_;
};

// Runs the default main context (where libnotify hears the service) until
// `done` holds or the time is up.
template <class Done>
bool iterateDefaultUntil(Done done, std::chrono::seconds limit = std::chrono::seconds(10)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    g_main_context_iteration(nullptr, FALSE);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

}  // namespace testsupport
