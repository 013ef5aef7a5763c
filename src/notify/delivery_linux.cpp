// Delivery as a freedesktop notification through libnotify: the identity as
// the application name, the launcher as the desktop entry, the icon, the
// default sound, and 25 seconds on screen (the long duration of the Windows route);
// its buttons answer on the main loop, since libnotify hears the service's
// signals on the default main context.

#include <libnotify/notify.h>

#include <filesystem>
#include <memory>
#include <string>

#include "common/callback_guard.h"
#include "common/free_with.h"
#include "notify/delivery.h"

namespace notify {
namespace {

std::string absolute(std::string_view path) {
  if (path.empty()) return {};
  std::error_code ec;
  auto abs = std::filesystem::absolute(std::filesystem::path(path), ec);
  return ec ? std::string(path) : abs.string();
}

using GErrorFree = tamrivo::FreeWith<g_error_free>;
using ActionHandler = std::function<void(const Pressed&)>;

void onAction(NotifyNotification* n, char* key, gpointer data) {
  tamrivo::GuardCallback("notify: action", [&] {
    const auto& handler = *static_cast<ActionHandler*>(data);
    // The token is only valid during the press.
    const char* token = notify_notification_get_activation_token(n);
    if (handler) handler({.key = key ? key : "", .activationToken = token ? token : ""});
  });
}

void freeHandler(gpointer data) { delete static_cast<ActionHandler*>(data); }

// libnotify answers a button only while the notification object lives, so a
// notification with buttons keeps its own reference until the service closes it.
void onClosed(NotifyNotification* n, gpointer) { g_object_unref(n); }

void addActions(NotifyNotification* n, const Message& m) {
  for (const auto& a : m.actions)
    notify_notification_add_action(n, a.key.c_str(), a.label.c_str(), onAction,
                                   new ActionHandler(m.onAction), freeHandler);
}

}  // namespace

std::string bodyMarkup(std::string_view text) {
  g_autofree gchar* escaped = g_markup_escape_text(text.data(), static_cast<gssize>(text.size()));
  return escaped;
}

void initPlatform(std::string_view identity, std::string_view) {
  // Registration with the notification service happens per connection; a
  // failure here only means later deliveries fail and are logged.
  (void)notify_init(std::string(identity).c_str());
}

tamrivo::Status deliver(const Message& m) {
  if (!notify_is_initted() && !notify_init(std::string(m.identity).c_str()))
    return tamrivo::Fail("cannot reach the notification service");
  // Without an icon file (an installed program has none beside it) the
  // launcher's icon, by the name the icon theme knows it under.
  std::string icon = m.iconPath.empty() ? std::string(m.desktopEntry) : absolute(m.iconPath);
  NotifyNotification* n =
      notify_notification_new(std::string(m.title).c_str(), bodyMarkup(m.text).c_str(),
                              icon.empty() ? nullptr : icon.c_str());
  notify_notification_set_app_name(n, std::string(m.identity).c_str());
  if (!m.desktopEntry.empty())
    notify_notification_set_hint(n, "desktop-entry",
                                 g_variant_new_string(std::string(m.desktopEntry).c_str()));
  notify_notification_set_timeout(n, 25000);
  notify_notification_set_hint(n, "sound-name", g_variant_new_string("message-new-instant"));
  // Connected before it is shown: the service may close it at once.
  gulong closed = 0;
  if (!m.actions.empty()) {
    addActions(n, m);
    closed = g_signal_connect(n, "closed", G_CALLBACK(onClosed), nullptr);
  }
  GError* raw = nullptr;
  gboolean shown = notify_notification_show(n, &raw);
  std::unique_ptr<GError, GErrorFree> error(raw);
  if (!shown && closed) g_signal_handler_disconnect(n, closed);
  if (!shown || !closed) g_object_unref(n);
  if (!shown) return tamrivo::Fail(error ? error->message : "notification not shown");
  return {};
}

}  // namespace notify
