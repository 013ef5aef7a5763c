#pragma once

// Command-line options of the developer tools, read by GLib's GOptionContext.

#include <glib.h>

#include <cstdio>
#include <string>

namespace tools {

// Reads the options in `entries` out of argv, leaving the other arguments in
// argc/argv. On a bad option writes the reason and `usage` to standard error
// and answers false. --help prints GLib's help and ends the process.
inline bool ParseOptions(int& argc, char**& argv, const char* parameters, const char* summary,
                         const GOptionEntry* entries, const char* usage) {
  GOptionContext* context = g_option_context_new(parameters);
  g_option_context_set_summary(context, summary);
  g_option_context_add_main_entries(context, entries, nullptr);
  GError* err = nullptr;
  bool ok = g_option_context_parse(context, &argc, &argv, &err);
  if (!ok) std::fprintf(stderr, "%s: %s\n", g_get_prgname(), err ? err->message : "bad arguments");
  g_clear_error(&err);
  g_option_context_free(context);
  if (!ok) std::fputs(usage, stderr);
  return ok;
}

// A text option's value, freed with the holder.
struct OptionText {
  gchar* value = nullptr;
  ~OptionText() { g_free(value); }
  std::string str() const { return value ? value : ""; }
};

}  // namespace tools
