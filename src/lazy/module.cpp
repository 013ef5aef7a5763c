/*
 * Opens shared libraries from the running program's folder and looks up one symbol in them,
 * reporting either failure as a Result.
 */
#include "lazy/module.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace lazy {

namespace {

// Empty when the link cannot be read; dlopen then gets a bare file name and searches the system's
// library paths.
std::filesystem::path executableDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}

}  // namespace

tamrivo::Result<void*> openModule(const std::string& file, const char* symbol) {
  const auto path = executableDir() / file;
  // Never closed: the functions it hands out are used until the process ends.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  // RTLD_NOW resolves functions at loading, so an unresolved one fails here.
  if (!handle) return tamrivo::Fail("cannot load " + file + ": " + dlerror());
  void* found = dlsym(handle, symbol);
  if (!found) return tamrivo::Fail("cannot load " + file + ": no " + symbol);
  return found;
}

void missingModule(const tamrivo::Error& error) {
  std::fprintf(stderr, "%s\n", error.message.c_str());
  std::abort();
}

}  // namespace lazy
