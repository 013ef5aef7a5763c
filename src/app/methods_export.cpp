// Bound method: the current view exported as a one-page PDF, saved where the
// user chooses and opened in the desktop's viewer.

#include <fmt/format.h>

#include <filesystem>
#include <string>

#include "app/app.h"
#include "app/binding.h"
#include "app/replace_file.h"
#include "calendar_export/export_page.h"
#include "calendar_export/file_name.h"
#include "calendar_export/render_options.h"
#include "common/ascii.h"
#include "common/error_codes.h"
#include "common/white_space.h"
#include "pdf/render.h"

namespace app {

namespace ce = calendar_export;

namespace {

constexpr const char* kUnknownView = "ייצוא PDF זמין לתצוגת יום, שבוע, חודש או שנה";
constexpr const char* kNotReady = "האפליקציה עדיין לא מוכנה";
// Two dialogs at once (the shortcut pressed twice) would race for one file name.
constexpr const char* kAlreadyRunning = "ייצוא PDF כבר פועל";
constexpr const char* kFileExists = "הקובץ כבר קיים";

std::optional<ce::View> parseView(std::string_view text) {
  const std::string v = tamrivo::asciiLower(tamrivo::trimSpace(text));
  if (v == "day") return ce::View::Day;
  if (v == "week") return ce::View::Week;
  if (v == "month") return ce::View::Month;
  if (v == "year") return ce::View::Year;
  return std::nullopt;
}

// A store listing as the page builders take it: nothing listed is no items.
template <class T>
Result<std::vector<T>> listed(store::List<T> r) {
  if (!r) return std::unexpected(r.error());
  return r->value_or(std::vector<T>{});
}

// Clears the running flag however the export ends.
struct ExportRunning {
  std::atomic<bool>& flag;
  ~ExportRunning() { flag.store(false); }
};

}  // namespace

ce::ExportSources App::exportSources() {
  ce::ExportSources s;
  s.monthGrid = [this](std::int64_t y, std::int64_t m) { return GetMonthGrid(y, m); };
  s.weekDays = [this](std::int64_t y, std::int64_t m, std::int64_t d) {
    return GetWeekDays(y, m, d);
  };
  s.dayInfo = [this](std::int64_t y, std::int64_t m, std::int64_t d) {
    return GetDayInfo(y, m, d);
  };
  s.yearSummary = [this](std::int64_t y) { return GetYearSummary(y); };
  // The lists are read only with a store; once published it stays.
  const auto st = store_.load();
  s.storeOpen = st != nullptr;
  if (st) {
    s.notesForMonth = [st](std::int64_t y, std::int64_t m) {
      return listed(st->ListNotesForMonth(y, m));
    };
    s.notesForDay = [st](std::int64_t y, std::int64_t m, std::int64_t d) {
      return listed(st->ListNotesForDay(y, m, d));
    };
  }
  s.meetingsForMonth = [this](std::int64_t y, std::int64_t m) {
    return listed(ListMeetingsForJewishMonth(y, m));
  };
  s.meetingsForDay = [this](std::int64_t y, std::int64_t m, std::int64_t d) {
    return listed(ListMeetingsForJewishDay(y, m, d));
  };
  s.meetingZone = [this] { return meetingTZ(); };
  s.cityNameHe = [this] { return GetCity().nameHe; };
  return s;
}

Result<std::string> App::ExportCalendarPDF(std::string view, std::int64_t year, std::int64_t month,
                                           std::int64_t day) {
  const auto which = parseView(view);
  if (!which) return tamrivo::Fail(kUnknownView, tamrivo::codes::kBadRequest);
  shell::Context* shell = ctx_.load();
  if (!shell) return tamrivo::Fail(kNotReady, tamrivo::codes::kNotReady);
  if (exporting_.exchange(true)) return tamrivo::Fail(kAlreadyRunning, tamrivo::codes::kExportBusy);
  ExportRunning running{exporting_};

  // Built before the dialog, so a date that has no record is refused before
  // the user picks a file.
  auto page = ce::BuildExportPage(*which, {year, month, day}, exportSources());
  if (!page) return std::unexpected(page.error());

  const DesktopTexts& texts = interfaceTexts();
  auto answer =
      shell->SaveFileDialog({.title = texts.saveTitle,
                             .defaultFilename = ce::pdfSanitizeName(page->fileStem) + ".pdf",
                             .filterName = "PDF",
                             .filterPattern = "*.pdf"});
  if (!answer || tamrivo::trimSpace(*answer).empty()) return std::string();
  const std::string path = ce::ensurePdfExtension(*answer);

  // The window's dialog has asked about the name it answered, but not about
  // the one ".pdf" made of it.
  const bool dialogAsked = shell->SaveDialogConfirmsOverwrite() && path == *answer;
  std::error_code ec;
  if (!dialogAsked && std::filesystem::exists(path, ec)) {
    const auto name = std::filesystem::path(path).filename().string();
    if (!shell->Confirm({.text = fmt::format(fmt::runtime(texts.replaceQuestion), name),
                         .yes = texts.yes,
                         .no = texts.no,
                         .rightToLeft = texts.rightToLeft}))
      return tamrivo::Fail(kFileExists, tamrivo::codes::kFileExists);
  }

  auto bytes = pdf::Render(page->html, ce::ExportRenderOptions(*page));
  if (!bytes) return std::unexpected(bytes.error());
  if (auto written = replaceFile(path, *bytes); !written) return std::unexpected(written.error());
  shell->OpenFile(path);
  return path;
}

void registerExportMethods(MethodTable& t) {
  t.add("ExportCalendarPDF", &App::ExportCalendarPDF, {"view", "year", "month", "day"});
}

}  // namespace app
