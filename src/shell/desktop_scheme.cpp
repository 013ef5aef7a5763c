#include "shell/desktop_scheme.h"

#include <string_view>

#include "common/callback_guard.h"

namespace shell {
namespace {

constexpr const char* kPortal = "org.freedesktop.portal.Desktop";
constexpr const char* kPath = "/org/freedesktop/portal/desktop";
constexpr const char* kSettings = "org.freedesktop.portal.Settings";
constexpr const char* kNamespace = "org.freedesktop.appearance";
constexpr const char* kKey = "color-scheme";

// The portal's value: 1 prefers dark, 2 prefers light, 0 (or anything else)
// states none. Read answers it wrapped in one more variant than ReadOne.
DesktopScheme::Preference preferenceOf(GVariant* value) {
  g_autoptr(GVariant) v = g_variant_ref(value);
  while (g_variant_is_of_type(v, G_VARIANT_TYPE_VARIANT)) {
    GVariant* inner = g_variant_get_variant(v);
    g_variant_unref(v);
    v = inner;
  }
  if (!g_variant_is_of_type(v, G_VARIANT_TYPE_UINT32)) return std::nullopt;
  const guint32 scheme = g_variant_get_uint32(v);
  if (scheme == 1) return true;
  if (scheme == 2) return false;
  return std::nullopt;
}

// Without a session bus (a bare X server) nothing is asked: GLib would try to
// launch a bus first.
GDBusConnection* sessionBus() {
  const char* address = g_getenv("DBUS_SESSION_BUS_ADDRESS");
  if (!address || !*address) {
    g_autofree char* socket = g_build_filename(g_get_user_runtime_dir(), "bus", nullptr);
    if (!g_file_test(socket, G_FILE_TEST_EXISTS)) return nullptr;
  }
  return g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
}

DesktopScheme::Preference readPortal(GDBusConnection* bus) {
  constexpr int kTimeoutMs = 500;
  // ReadOne is newer; some portals have only Read.
  for (const char* method : {"ReadOne", "Read"}) {
    g_autoptr(GVariant) reply = g_dbus_connection_call_sync(
        bus, kPortal, kPath, kSettings, method, g_variant_new("(ss)", kNamespace, kKey),
        G_VARIANT_TYPE("(v)"), G_DBUS_CALL_FLAGS_NONE, kTimeoutMs, nullptr, nullptr);
    if (!reply) continue;
    g_autoptr(GVariant) value = g_variant_get_child_value(reply, 0);
    return preferenceOf(value);
  }
  return std::nullopt;
}

}  // namespace

DesktopScheme::DesktopScheme(std::function<void(Preference)> onChange)
    : onChange_(std::move(onChange)) {}

DesktopScheme::~DesktopScheme() {
  if (bus_) {
    if (subscription_) g_dbus_connection_signal_unsubscribe(bus_, subscription_);
    g_object_unref(bus_);
  }
}

DesktopScheme::Preference DesktopScheme::prefersDark() {
  std::call_once(started_, [this] { start(); });
  std::lock_guard lock(mu_);
  return current_;
}

void DesktopScheme::start() {
  bus_ = sessionBus();
  if (!bus_) return;
  // Followed before it is read, so a change in between is not lost. The
  // signal is heard on the calling thread's default main context: for the
  // window's threads, which push none, its main loop.
  subscription_ = g_dbus_connection_signal_subscribe(bus_, kPortal, kSettings, "SettingChanged",
                                                     kPath, kNamespace, G_DBUS_SIGNAL_FLAGS_NONE,
                                                     onSignal, this, nullptr);
  auto read = readPortal(bus_);
  std::lock_guard lock(mu_);
  current_ = read;
}

void DesktopScheme::onSignal(GDBusConnection*, const char*, const char*, const char*, const char*,
                             GVariant* params, gpointer data) {
  tamrivo::GuardCallback("shell: desktop colour scheme", [&] {
    auto* self = static_cast<DesktopScheme*>(data);
    if (!g_variant_is_of_type(params, G_VARIANT_TYPE("(ssv)"))) return;
    const char *ns = nullptr, *key = nullptr;
    g_autoptr(GVariant) value = nullptr;
    g_variant_get(params, "(&s&sv)", &ns, &key, &value);
    if (std::string_view(ns) != kNamespace || std::string_view(key) != kKey) return;
    const Preference p = preferenceOf(value);
    {
      std::lock_guard lock(self->mu_);
      self->current_ = p;
    }
    if (self->onChange_) self->onChange_(p);
  });
}

}  // namespace shell
