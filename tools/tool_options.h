#pragma once

// Command-line options of the developer tools, read by GLib's GOptionContext.

#include <glib.h>

#include <cstdio>
#include <string>
#include <vector>

namespace tools {

// Reads the options in `entries` out of argv; the other arguments (the program
// name first) go to `rest`. On a bad option writes the reason and `usage` to standard error and
// answers false. --help prints GLib's help and ends the process.
inline bool ParseOptions(int argc, char** argv, const char* parameters, const char* summary,
                         const GOptionEntry* entries, const char* usage,
                         std::vector<std::string>& rest) {
  g_autofree gchar* name = g_path_get_basename(argv[0]);
  g_set_prgname(name);
  GOptionContext* context = g_option_context_new(parameters);
  g_option_context_set_summary(context, summary);
  g_option_context_add_main_entries(context, entries, nullptr);
  gchar** args = g_new0(gchar*, argc + 1);
  for (int i = 0; i < argc; ++i) args[i] = g_strdup(argv[i]);
  GError* err = nullptr;
  bool ok = g_option_context_parse_strv(context, &args, &err);
  if (!ok) std::fprintf(stderr, "%s: %s\n", g_get_prgname(), err ? err->message : "bad arguments");
  for (gchar** a = args; ok && *a; ++a) rest.emplace_back(*a);
  g_clear_error(&err);
  g_strfreev(args);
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
