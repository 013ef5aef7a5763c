#pragma once

// The desktop's colour preference, from the settings portal
// (org.freedesktop.portal.Settings, "color-scheme" of "org.freedesktop.appearance"):
// read once, then followed through the portal's SettingChanged signal.

#include <gio/gio.h>

#include <functional>
#include <mutex>
#include <optional>

namespace shell {

class DesktopScheme {
 public:
  // The stated preference: true prefers dark, false light, nothing states none.
  using Preference = std::optional<bool>;

  // `onChange` runs on the first caller's default main context (the
  // window's loop) whenever the portal reports
  // a new preference.
  explicit DesktopScheme(std::function<void(Preference)> onChange);
  ~DesktopScheme();
  DesktopScheme(const DesktopScheme&) = delete;
  DesktopScheme& operator=(const DesktopScheme&) = delete;

  // The first call asks the portal (briefly; none answering states none) and
  // starts following it. Any thread.
  Preference prefersDark();

 private:
  static void onSignal(GDBusConnection*, const char*, const char*, const char*, const char*,
                       GVariant* params, gpointer self);
  void start();

  std::function<void(Preference)> onChange_;
  std::once_flag started_;
  std::mutex mu_;
  Preference current_;
  GDBusConnection* bus_ = nullptr;
  guint subscription_ = 0;
};

}  // namespace shell
