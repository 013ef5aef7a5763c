/*
 * Serves the embedded page files to WebKit under the app scheme and keeps the web view on those
 * pages. RegisterAppScheme routes each request through serve to respond, which looks the path up
 * and answers with the file's bytes and headers, or with a not-found error. KeepNavigationInside
 * connects decide, which lets app pages load in place and may hand other addresses to the
 * GtkContext. Run calls both before the first load, so the start page passes through them too.
 */
#include <fmt/format.h>

#include "common/callback_guard.h"
#include "shell/gtk_parts.h"
#include "shell/page_files.h"

namespace shell {

namespace {

void finishNotFound(WebKitURISchemeRequest* request, const char* path) {
  GError* err = g_error_new(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "not found: %s", path);
  webkit_uri_scheme_request_finish_error(request, err);
  g_error_free(err);
}

void respond(WebKitURISchemeRequest* request) {
  const char* path = webkit_uri_scheme_request_get_path(request);
  // A null path is looked up as "/", which FindPageFile turns into the index page.
  const PageFile* file = FindPageFile(path ? path : "/");
  if (!file) return finishNotFound(request, path ? path : "");
  // The bytes are static, so the stream borrows them.
  GInputStream* stream = g_memory_input_stream_new_from_data(
      file->data.data(), static_cast<gssize>(file->data.size()), nullptr);
  WebKitURISchemeResponse* response =
      webkit_uri_scheme_response_new(stream, static_cast<gint64>(file->data.size()));
  std::string mime(file->mimeType);
  // The content type drops its parameters: "text/html; charset=utf-8" becomes "text/html". Without
  // a semicolon, find gives npos and the whole string is kept.
  webkit_uri_scheme_response_set_content_type(response, mime.substr(0, mime.find(';')).c_str());
  // With headers of its own, the response takes its type from them too.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", mime.c_str());
  std::string csp(kContentSecurityPolicy);
  soup_message_headers_append(headers, "Content-Security-Policy", csp.c_str());
  soup_message_headers_append(headers, "X-Content-Type-Options", "nosniff");
  soup_message_headers_append(headers, "Access-Control-Allow-Origin", "app://tamrivo");
  // The response takes ownership of the headers here, so they are not freed below, unlike the
  // response and stream references.
  webkit_uri_scheme_response_set_http_headers(response, headers);
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
}

void serve(WebKitURISchemeRequest* request, gpointer) {
  // A request left unfinished would stall the page's load.
  if (!tamrivo::GuardCallback("shell: page file", [request] { respond(request); }))
    finishNotFound(request, "");
}

bool insideApp(const char* uri) { return uri && g_str_has_prefix(uri, "app://tamrivo/"); }

gboolean decideNavigation(WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                          GtkContext* ctx) {
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
      type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
    return FALSE;
  auto* nav = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
  WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(nav);
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  bool newWindow = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION;
  // A new-window request is never used, even for an app page, so no second view appears.
  if (!newWindow && insideApp(uri)) {
    webkit_policy_decision_use(decision);
    return TRUE;
  }
  webkit_policy_decision_ignore(decision);
  // Only what the user clicked reaches the browser; scripted redirects are dropped.
  bool clicked =
      webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED;
  // A clicked https link leaves the view where it is and goes to OpenURL; a new-window request for
  // an app page goes nowhere.
  if (uri && (clicked || newWindow) && !insideApp(uri)) ctx->OpenURL(uri);
  return TRUE;
}

gboolean decide(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                gpointer data) {
  // Not handled (FALSE) leaves the decision to WebKit's default.
  return tamrivo::GuardCallback("shell: navigation", FALSE, [&] {
    return decideNavigation(decision, type, static_cast<GtkContext*>(data));
  });
}

}  // namespace

void RegisterAppScheme(WebKitWebContext* context) {
  webkit_web_context_register_uri_scheme(context, kScheme, serve, nullptr, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, kScheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kScheme);
}

// The handler borrows ctx, so ctx must outlive the view's signals; in Run it is a local that
// outlasts the window's destruction.
void KeepNavigationInside(WebKitWebView* view, GtkContext* ctx) {
  g_signal_connect(view, "decide-policy", G_CALLBACK(decide), ctx);
}

}  // namespace shell
