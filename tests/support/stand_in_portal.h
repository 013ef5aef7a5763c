#pragma once

// A stand-in settings portal on a session bus: owns
// org.freedesktop.portal.Desktop on a thread of its own, answers the
// appearance colour scheme it is given (ReadOne, or only Read as older
// portals do) and sends SettingChanged as a desktop does when it changes.

#include <gio/gio.h>

#include <atomic>

#include "support/stand_in_service.h"

namespace testsupport {

inline constexpr const char* kPortalIntrospection = R"(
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
      : scheme_(scheme),
        readOneKnown_(readOneKnown),
        service_(address, {.name = "org.freedesktop.portal.Desktop",
                           .path = "/org/freedesktop/portal/desktop",
                           .introspection = kPortalIntrospection,
                           .onCall = onCall,
                           .owner = this}) {}
  bool owned() const { return service_.owned(); }
  // The desktop's preference changes: later reads answer it, and the signal says so.
  void set(guint32 scheme) {
    scheme_.store(scheme);
    change("org.freedesktop.appearance", "color-scheme", scheme);
  }
  void change(const char* ns, const char* key, guint32 scheme) {
    service_.emit("org.freedesktop.portal.Settings", "SettingChanged",
                  g_variant_new("(ssv)", ns, key, g_variant_new_uint32(scheme)));
  }

 private:
  static void onCall(GDBusConnection*, const char*, const char*, const char*, const char* method,
                     GVariant*, GDBusMethodInvocation* call, gpointer data) {
    auto* self = static_cast<StandInPortal*>(data);
    GVariant* value = g_variant_new_uint32(self->scheme_.load());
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

  std::atomic<guint32> scheme_;
  const bool readOneKnown_;
  // Last: its thread ends before the members it reaches go.
  StandInService service_;
};

}  // namespace testsupport
