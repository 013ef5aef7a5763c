#include "app/dispatch.h"

#include <exception>

#include "app/binding.h"
#include "app/events.h"
#include "common/error_codes.h"
#include "common/json_writer.h"
#include "store/meeting_palette.h"

namespace app {
namespace {

MethodTable buildTable() {
  MethodTable t;
  registerSettingsMethods(t);
  registerDateMethods(t);
  registerViewMethods(t);
  registerTrayMethods(t);
  registerNoteMethods(t);
  registerAnniversaryMethods(t);
  registerReminderMethods(t);
  registerMeetingMethods(t);
  registerSearchMethods(t);
  registerWindowMethods(t);
  registerExportMethods(t);
  registerFeedMethods(t);
  t.addEvent<ReminderEvent>("reminder");
  t.addEvent<hebdate::JewishDate>(kOpenDayEvent);
  t.addEvent<ColorSchemeEvent>("colorScheme");
  // The window sends it for the print command; the page exports its PDF.
  t.addEvent<void>("print");
  return t;
}

const MethodTable& methods() {
  static const MethodTable table = buildTable();
  return table;
}

}  // namespace

Result<std::string> DispatchText(App& app, std::string_view method, const nlohmann::json& args) {
  const Handler* h = methods().find(method);
  if (!h)
    return tamrivo::Fail("unknown method: " + std::string(method), tamrivo::codes::kBadRequest);
  try {
    return (*h)(app, args);
  } catch (const std::exception& e) {
    // A method that throws is a bug; the caller still gets an answer.
    return tamrivo::Fail(std::string(method) + ": internal error: " + e.what(),
                         tamrivo::codes::kInternal);
  }
}

Result<nlohmann::json> Dispatch(App& app, std::string_view method, const nlohmann::json& args) {
  auto text = DispatchText(app, method, args);
  if (!text) return std::unexpected(text.error());
  return nlohmann::json::parse(*text);
}

nlohmann::json DescribeMethods() {
  nlohmann::json d = methods().describe();
  // Values the page draws with as the backend does; generated into its bridge.
  d["constants"] = {{"meetingPalette", store::kMeetingPalette}};
  return d;
}

std::string HandleRequest(App& app, const nlohmann::json& request) {
  using tamrivo::json::errorReply;
  if (!request.is_object() || !request.contains("method") || !request["method"].is_string())
    return errorReply("invalid request: expected {\"method\": text, \"args\": [...]}",
                      tamrivo::codes::kBadRequest);
  // The arguments are read in place: copying a tree recurses once per level.
  static const nlohmann::json kNone;
  auto found = request.find("args");
  const nlohmann::json& args = found == request.end() ? kNone : *found;
  auto r = DispatchText(app, request["method"].get_ref<const std::string&>(), args);
  if (!r) return errorReply(r.error());
  return tamrivo::json::resultReply(std::move(*r));
}

}  // namespace app
