#pragma once

#include <csignal>

namespace tamrivo {

// Called first thing in main. A write past the file-size limit (ulimit -f)
// otherwise ends the process with SIGXFSZ; ignored, the write fails with
// EFBIG and the export, the store or the tool reports "File too large".
inline void FailWritesPastFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace tamrivo
