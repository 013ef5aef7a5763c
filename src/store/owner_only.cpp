#include "store/owner_only.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace store {

namespace {

tamrivo::Status failed(const char* what, const std::filesystem::path& p) {
  return tamrivo::Fail(std::string(what) + " " + p.string() + ": " +
                       std::generic_category().message(errno));
}

// A missing file is fine: SQLite makes the side files only when it needs them.
tamrivo::Status tighten(const std::filesystem::path& p) {
  struct stat st {};
  if (::stat(p.c_str(), &st) != 0) return errno == ENOENT ? tamrivo::Status{} : failed("stat", p);
  if (!S_ISREG(st.st_mode) || (st.st_mode & 077) == 0) return {};
  // The owner's own bits stay: a file they made read-only is still read-only.
  if (::chmod(p.c_str(), st.st_mode & 0700) != 0) return failed("chmod", p);
  return {};
}

}  // namespace

tamrivo::Status keepOwnerOnly(const std::filesystem::path& db) {
  // Created empty if missing: SQLite takes an empty file for a new database.
  int fd = ::open(db.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return failed("open", db);
  ::close(fd);
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
    std::filesystem::path p = db;
    p += suffix;
    if (auto ok = tighten(p); !ok) return ok;
  }
  return {};
}

}  // namespace store
