#pragma once

// The stable codes a failure carries beside its message. The page words each
// one in the user's language; the message stays for logs and scripts. A
// failure without one is answered as kFailed.

namespace tamrivo::codes {

inline constexpr const char* kFailed = "failed";
inline constexpr const char* kInternal = "internal";
inline constexpr const char* kBadRequest = "bad-request";
inline constexpr const char* kStoreUnavailable = "store-unavailable";
inline constexpr const char* kStoreBusy = "store-busy";
inline constexpr const char* kStoreFailed = "store-failed";
// The file was written by a newer version of the program, and left as it is.
inline constexpr const char* kStoreNewer = "store-newer";
inline constexpr const char* kNotFound = "not-found";
inline constexpr const char* kTitleRequired = "title-required";
inline constexpr const char* kInvalidTime = "invalid-time";
inline constexpr const char* kEndBeforeStart = "end-before-start";
inline constexpr const char* kInvalidColor = "invalid-color";
inline constexpr const char* kUnknownCity = "unknown-city";
inline constexpr const char* kInvalidSetting = "invalid-setting";
inline constexpr const char* kNotReady = "not-ready";
inline constexpr const char* kExportBusy = "export-busy";
inline constexpr const char* kFileExists = "file-exists";
// A yearly day with a kind, Adar rule or reminder the program does not know.
inline constexpr const char* kInvalidAnniversary = "invalid-anniversary";

}  // namespace tamrivo::codes
