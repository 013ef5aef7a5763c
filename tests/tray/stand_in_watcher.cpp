// A stand-in tray host for tests: owns org.kde.StatusNotifierWatcher on the
// session bus and appends one line per registered item to a file.
// Usage: stand_in_watcher FILE [--refuse-first]   (prints "ready" once it
// owns the name; with --refuse-first the first registration fails, as when a
// host misses an item)

#include <gio/gio.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Properties are declared read-only here, which is why the vtable below has no setter. onBus
// publishes interfaces[0], so this interface has to stay first in the node.
constexpr const char* kIntrospection = R"(
<node>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
    <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
    <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
    <signal name="StatusNotifierHostRegistered"/>
  </interface>
</node>)";

std::string outPath;
// Set from --refuse-first in main and cleared by the first item registration, so a retry succeeds.
bool refuseNext = false;
std::vector<std::string> items;  // "owner/path", as hosts name them

// Handles every method of the interface. An item registration is recorded, written to the file and
// signalled; a host registration falls through to the empty reply at the end.
void onCall(GDBusConnection* bus, const char* sender, const char*, const char*, const char* method,
            GVariant* params, GDBusMethodInvocation* call, gpointer) {
  if (g_strcmp0(method, "RegisterStatusNotifierItem") == 0 && refuseNext) {
    refuseNext = false;
    g_dbus_method_invocation_return_dbus_error(call, "org.freedesktop.DBus.Error.Failed",
                                               "refused");
    // Each invocation may be answered once, so a refused call must not reach the reply at the end.
    // It leaves no entry in the list or the file.
    return;
  }
  if (g_strcmp0(method, "RegisterStatusNotifierItem") == 0) {
    const char* service = nullptr;
    // The & in the format borrows the string from params instead of copying it, so service must
    // not be kept past this call.
    g_variant_get(params, "(&s)", &service);
    // An item may register by object path alone; the sender then supplies the owner, so ":1.42"
    // with "/Item" is stored as ":1.42/Item". Any other text is stored as given.
    items.push_back(service[0] == '/' ? std::string(sender) + service : std::string(service));
    // Opened and closed per item, so a test polling the file finds the line as soon as it is
    // written.
    if (FILE* f = std::fopen(outPath.c_str(), "a")) {
      std::fprintf(f, "%s %s\n", sender, service);
      std::fclose(f);
    }
    g_dbus_connection_emit_signal(bus, nullptr, "/StatusNotifierWatcher",
                                  "org.kde.StatusNotifierWatcher", "StatusNotifierItemRegistered",
                                  g_variant_new("(s)", service), nullptr);
  }
  g_dbus_method_invocation_return_value(call, nullptr);
}

GVariant* onProperty(GDBusConnection*, const char*, const char*, const char*, const char* name,
                     GError**, gpointer) {
  if (g_strcmp0(name, "IsStatusNotifierHostRegistered") == 0) return g_variant_new_boolean(TRUE);
  if (g_strcmp0(name, "ProtocolVersion") == 0) return g_variant_new_int32(0);
  std::vector<const char*> names;
  for (const auto& i : items) names.push_back(i.c_str());
  // The length is passed because the vector has no terminating null; the strings are copied into
  // the variant.
  return g_variant_new_strv(names.data(), static_cast<gssize>(names.size()));
}

const GDBusInterfaceVTable kVTable{onCall, onProperty, nullptr, {}};

void onBus(GDBusConnection* bus, const char*, gpointer info) {
  auto* node = static_cast<GDBusNodeInfo*>(info);
  // Done when the bus is acquired, before the name is requested, so whoever sees the name finds
  // the object there.
  g_dbus_connection_register_object(bus, "/StatusNotifierWatcher", node->interfaces[0], &kVTable,
                                    nullptr, nullptr, nullptr);
}

void onName(GDBusConnection*, const char*, gpointer) {
  std::printf("ready\n");
  // Standard output to a pipe is buffered in full, so without the flush a waiting test would not
  // see the line.
  std::fflush(stdout);
}

void onLost(GDBusConnection*, const char*, gpointer loop) {
  g_main_loop_quit(static_cast<GMainLoop*>(loop));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3 || (argc == 3 && std::string(argv[2]) != "--refuse-first")) {
    std::fprintf(stderr, "usage: stand_in_watcher FILE [--refuse-first]\n");
    return 2;
  }
  outPath = argv[1];
  refuseNext = argc == 3;
  GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kIntrospection, nullptr);
  GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
  // Returns at once; the callbacks run from the main loop. If the bus cannot be reached or another
  // process holds the name, the lost callback ends the loop and the exit code is 1.
  g_bus_own_name(
      G_BUS_TYPE_SESSION, "org.kde.StatusNotifierWatcher", G_BUS_NAME_OWNER_FLAGS_NONE,
      [](GDBusConnection* bus, const char* name, gpointer data) {
        onBus(bus, name, static_cast<void**>(data)[0]);
      },
      [](GDBusConnection* bus, const char* name, gpointer) { onName(bus, name, nullptr); },
      [](GDBusConnection* bus, const char* name, gpointer data) {
        onLost(bus, name, static_cast<void**>(data)[1]);
      },
      new void* [2] { node, loop }, nullptr);
  g_main_loop_run(loop);
  return 1;  // the name was lost
}
