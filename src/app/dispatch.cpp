#include "app/dispatch.h"

#include <exception>

#include "app/binding.h"
#include "app/events.h"
#include "store/meeting_palette.h"

namespace app {
namespace {

MethodTable buildTable() {
  MethodTable t;
  registerSettingsMethods(t);
  registerCalendarMethods(t);
  registerViewMethods(t);
  registerTrayMethods(t);
  registerNoteMethods(t);
  registerReminderMethods(t);
  registerMeetingMethods(t);
  registerSearchMethods(t);
  registerWindowMethods(t);
  registerExportMethods(t);
  registerFeedMethods(t);
  t.addEvent<ReminderEvent>("reminder");
  // The window sends it for the print command; the page exports its PDF.
  t.addEvent<void>("print");
  return t;
}

const MethodTable& methods() {
  static const MethodTable table = buildTable();
  return table;
}

}  // namespace

Result<nlohmann::json> Dispatch(App& app, std::string_view method, const nlohmann::json& args) {
  const Handler* h = methods().find(method);
  if (!h) return tamrivo::Fail("unknown method: " + std::string(method));
  try {
    return (*h)(app, args);
  } catch (const std::exception& e) {
    // A method that throws is a bug; the caller still gets an answer.
    return tamrivo::Fail(std::string(method) + ": internal error: " + e.what());
  }
}

nlohmann::json DescribeMethods() {
  nlohmann::json d = methods().describe();
  // Values the page draws with as the backend does; generated into its bridge.
  d["constants"] = {{"meetingPalette", store::kMeetingPalette}};
  return d;
}

nlohmann::json HandleRequest(App& app, const nlohmann::json& request) {
  if (!request.is_object() || !request.contains("method") || !request["method"].is_string())
    return {{"error", "invalid request: expected {\"method\": text, \"args\": [...]}"}};
  // The arguments are read in place: copying a tree recurses once per level.
  static const nlohmann::json kNone;
  auto found = request.find("args");
  const nlohmann::json& args = found == request.end() ? kNone : *found;
  auto r = Dispatch(app, request["method"].get<std::string>(), args);
  if (!r) return {{"error", r.error().message}};
  return {{"result", std::move(*r)}};
}

}  // namespace app
