/*
 * Answers the page's script messages without holding up the main loop. A message is turned into
 * text on the main loop and queued to a pool of four workers; a worker parses it, runs the handler
 * and posts the answer back. The JavaScript value for the answer is made on the main loop again,
 * so workers handle only text.
 */
#include <exception>
#include <string>

#include "common/callback_guard.h"
#include "common/error_codes.h"
#include "common/json_text.h"
#include "common/json_writer.h"
#include "shell/gtk_parts.h"

namespace shell {

namespace {

// A request that fails to parse never reaches the handler. That failure and a thrown
// std::exception both become reply text, so the page's promise resolves with an error reply
// instead of being rejected.
std::string runCall(const CallHandler& handler, const std::string& text) {
  auto request = tamrivo::json::parseRequest(text);
  if (!request) return tamrivo::json::errorReply(request.error());
  try {
    return handler(*request);
  } catch (const std::exception& e) {
    return tamrivo::json::errorReply(e.what(), tamrivo::codes::kInternal);
  }
}

}  // namespace

Bridge::Bridge(WebKitUserContentManager* manager, CallHandler handler, GtkContext* ctx)
    : manager_(manager), handler_(std::move(handler)), ctx_(ctx), pool_(4) {
  webkit_user_content_manager_register_script_message_handler_with_reply(manager_, "tamrivo",
                                                                         nullptr);
  signal_ = g_signal_connect(manager_, "script-message-with-reply-received::tamrivo",
                             G_CALLBACK(onMessage), this);
}

Bridge::~Bridge() {
  // Queued jobs use handler_ and ctx_ through this, so the pool stops before the rest is taken
  // down.
  Stop();
  g_signal_handler_disconnect(manager_, signal_);
  webkit_user_content_manager_unregister_script_message_handler(manager_, "tamrivo");
}

void Bridge::Stop() { pool_.Stop(); }

gboolean Bridge::onMessage(WebKitUserContentManager*, JSCValue* value,
                           WebKitScriptMessageReply* reply, gpointer self) {
  // Not handled (FALSE) lets WebKit reject the page's promise itself.
  return tamrivo::GuardCallback("shell: bridge", FALSE,
                                [&] { return static_cast<Bridge*>(self)->receive(value, reply); });
}

gboolean Bridge::receive(JSCValue* value, WebKitScriptMessageReply* reply) {
  g_autofree char* text = jsc_value_to_string(value);
  std::string request(text ? text : "");
  // The reply is answered later, on the main loop, in the value's own context.
  webkit_script_message_reply_ref(reply);
  JSCContext* js = JSC_CONTEXT(g_object_ref(jsc_value_get_context(value)));
  bool queued = pool_.Submit([this, reply, js, request = std::move(request)] {
    std::string answer = runCall(handler_, request);
    // Captures nothing of the Bridge, so a reply still waiting in the loop does not need it alive.
    ctx_->Post([reply, js, answer = std::move(answer)] {
      JSCValue* v = jsc_value_new_string(js, answer.c_str());
      webkit_script_message_reply_return_value(reply, v);
      g_object_unref(v);
      webkit_script_message_reply_unref(reply);
      g_object_unref(js);
    });
  });
  // A refused job never runs, so both references taken above are dropped here instead.
  if (!queued) {
    webkit_script_message_reply_return_error_message(reply, "the program is ending");
    webkit_script_message_reply_unref(reply);
    g_object_unref(js);
  }
  return TRUE;
}

}  // namespace shell
