// ExportCalendarPDF through the dispatcher, with a scripted shell standing in
// for the user at the save dialog and the overwrite question; files are real.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "app/app.h"
#include "app/dispatch.h"
#include "app/replace_file.h"
#include "shell/headless_context.h"
#include "support/temp_dir.h"

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// Answers the save dialog with `answer` and every question with `confirmYes`,
// remembering what it was asked.
class ScriptedShell : public shell::HeadlessContext {
 public:
  std::optional<std::string> SaveFileDialog(const shell::SaveDialogOptions& o) override {
    dialogs.push_back(o);
    return answer;
  }
  bool SaveDialogConfirmsOverwrite() const override { return dialogConfirms; }
  bool Confirm(const shell::Question& q) override {
    questions.push_back(q.text);
    return confirmYes;
  }
  void OpenFile(std::string_view p) override { opened.emplace_back(p); }

  std::optional<std::string> answer;
  bool dialogConfirms = false;
  bool confirmYes = false;
  std::vector<shell::SaveDialogOptions> dialogs;
  std::vector<std::string> questions, opened;
};

std::string readFile(const fs::path& p) {
  std::stringstream s;
  s << std::ifstream(p, std::ios::binary).rdbuf();
  return s.str();
}

void writeFile(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

std::set<std::string> filesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

// Without a store: the export needs none, and no configuration folder is made.
class Export : public testing::Test {
 protected:
  void SetUp() override { app->attachShell(&shell); }
  tamrivo::Result<json> exportView(const std::string& view, json y = 5787, json m = 4, json d = 1) {
    return app::Dispatch(*app, "ExportCalendarPDF", json::array({view, y, m, d}));
  }
  testsupport::TempDir dir;
  ScriptedShell shell;
  std::unique_ptr<app::App> app = app::NewApp({.configRoot = dir.path() / "cfg"});
};

TEST(ExportBeforeStartup, UnknownViewFirstThenNotReady) {
  auto app = app::NewApp({.configRoot = testsupport::TempDir().path()});
  auto call = [&](const char* view) {
    return app::Dispatch(*app, "ExportCalendarPDF", json::array({view, 5787, 4, 1}));
  };
  ASSERT_FALSE(call("print"));
  EXPECT_EQ(call("print").error().message, "ייצוא PDF זמין לתצוגת יום, שבוע, חודש או שנה");
  ASSERT_FALSE(call("month"));
  EXPECT_EQ(call("month").error().message, "האפליקציה עדיין לא מוכנה");
}

TEST_F(Export, AsksTheDialogWithTitleNameAndFilter) {
  ASSERT_TRUE(exportView("month"));
  ASSERT_EQ(shell.dialogs.size(), 1u);
  const auto& d = shell.dialogs[0];
  EXPECT_EQ(d.title, "שמירת לוח PDF");
  EXPECT_EQ(d.defaultFilename, "לוח-תשפ״ז-תַּמּוּז.pdf");
  EXPECT_EQ(d.filterName, "PDF");
  EXPECT_EQ(d.filterPattern, "*.pdf");
}

TEST_F(Export, CancelWritesAndOpensNothing) {
  for (std::optional<std::string> answer :
       {std::optional<std::string>{}, std::optional<std::string>{" \t"}}) {
    shell.answer = answer;
    auto r = exportView("month");
    ASSERT_TRUE(r) << r.error().message;
    EXPECT_EQ(*r, "");
  }
  EXPECT_TRUE(filesIn(dir.path()).empty());
  EXPECT_TRUE(shell.opened.empty());
  EXPECT_TRUE(shell.questions.empty());
}

// The name the user answers, the ".pdf" rule, and whether an existing file
// may be replaced: by the dialog's own question, or by the one the command
// asks when ".pdf" made a name the dialog never saw.
TEST_F(Export, SavesUnderTheAnsweredNameAndReplacesOnlyWithConsent) {
  struct Case {
    const char* name;
    const char* answer;
    const char* existing;  // a file already there, or null
    bool dialogConfirms;
    bool confirmYes;
    const char* saved;  // the path's file name, or null when refused
    bool asked;
  };
  const Case cases[] = {
      {"no extension: .pdf added", "plan", nullptr, true, false, "plan.pdf", false},
      {"any case of .pdf kept", "plan.Pdf", nullptr, true, false, "plan.Pdf", false},
      {".pdf added names an existing file, user says no", "plan", "plan.pdf", true, false, nullptr,
       true},
      {".pdf added names an existing file, user says yes", "plan", "plan.pdf", true, true,
       "plan.pdf", true},
      {"the dialog asked about its own answer", "plan.pdf", "plan.pdf", true, false, "plan.pdf",
       false},
      {"a dialog that does not ask, user says no", "plan.pdf", "plan.pdf", false, false, nullptr,
       true},
      {"a dialog that does not ask, user says yes", "plan.pdf", "plan.pdf", false, true, "plan.pdf",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir out;
    if (c.existing) writeFile(out.path() / c.existing, "old");
    ScriptedShell user;
    app->attachShell(&user);
    user.answer = (out.path() / c.answer).string();
    user.dialogConfirms = c.dialogConfirms;
    user.confirmYes = c.confirmYes;
    auto r = exportView("day");
    EXPECT_EQ(user.questions.size(), c.asked ? 1u : 0u);
    if (c.asked && !user.questions.empty())
      EXPECT_EQ(user.questions[0], "הקובץ plan.pdf כבר קיים. להחליף אותו?");
    std::set<std::string> expected;
    if (c.existing) expected.insert(c.existing);
    if (!c.saved) {
      ASSERT_FALSE(r);
      EXPECT_EQ(r.error().message, "הקובץ כבר קיים");
      EXPECT_EQ(readFile(out.path() / c.existing), "old");
      EXPECT_TRUE(user.opened.empty());
    } else {
      ASSERT_TRUE(r) << r.error().message;
      const auto path = (out.path() / c.saved).string();
      EXPECT_EQ(*r, path);
      EXPECT_TRUE(readFile(path).starts_with("%PDF-"));
      EXPECT_EQ(user.opened, std::vector<std::string>{path});
      expected.insert(c.saved);
    }
    // Nothing else: no temporary file left behind.
    EXPECT_EQ(filesIn(out.path()), expected);
  }
  app->attachShell(&shell);
}

TEST_F(Export, ADateWithoutARecordIsRefusedBeforeTheDialog) {
  shell.answer = (dir.path() / "x.pdf").string();
  auto r = exportView("day", 5787, 4, 31);
  ASSERT_FALSE(r);
  auto day = app::Dispatch(*app, "GetDayInfo", json::array({5787, 4, 31}));
  ASSERT_FALSE(day);
  EXPECT_EQ(r.error().message, day.error().message);
  EXPECT_TRUE(shell.dialogs.empty());
  EXPECT_FALSE(fs::exists(dir.path() / "x.pdf"));
}

// The first save dialog stays open until the test lets it answer (cancel);
// any other cancels at once, so a second export that got this far shows as a
// wrong answer rather than a hung test.
class HeldDialogShell : public shell::HeadlessContext {
 public:
  std::optional<std::string> SaveFileDialog(const shell::SaveDialogOptions&) override {
    std::unique_lock lock(mu_);
    if (++opened_ > 1) return std::nullopt;
    cv_.notify_all();
    cv_.wait(lock, [&] { return released_; });
    return std::nullopt;
  }
  void waitUntilOpen() {
    std::unique_lock lock(mu_);
    cv_.wait(lock, [&] { return opened_ > 0; });
  }
  void release() {
    std::lock_guard lock(mu_);
    released_ = true;
    cv_.notify_all();
  }

 private:
  std::mutex mu_;
  std::condition_variable cv_;
  int opened_ = 0;
  bool released_ = false;
};

TEST(ExportConcurrency, ASecondExportWhileOneRunsFailsAtOnce) {
  HeldDialogShell shell;
  auto app = app::NewApp({.configRoot = testsupport::TempDir().path()});
  app->attachShell(&shell);
  auto exportMonth = [&] {
    return app::Dispatch(*app, "ExportCalendarPDF", json::array({"month", 5787, 4, 1}));
  };
  tamrivo::Result<json> first = json();
  std::jthread running([&] { first = exportMonth(); });
  shell.waitUntilOpen();

  auto second = exportMonth();
  ASSERT_FALSE(second);
  EXPECT_EQ(second.error().message, "ייצוא PDF כבר פועל");
  // Other calls are not held up by the open dialog.
  EXPECT_TRUE(app::Dispatch(*app, "GetMonthGrid", json::array({5787, 4})));

  shell.release();
  running.join();
  ASSERT_TRUE(first) << first.error().message;
  EXPECT_EQ(*first, "");
  // Once it ended, failed or not, the next export runs.
  ASSERT_FALSE(app::Dispatch(*app, "ExportCalendarPDF", json::array({"day", 5787, 4, 31})));
  auto third = exportMonth();
  ASSERT_TRUE(third) << third.error().message;
  EXPECT_EQ(*third, "");
}

TEST(ReplaceFile, KeepsTheOldFilesPermissionsAndGivesNewOnesTheUsualOnes) {
  testsupport::TempDir dir;
  const auto old = dir.path() / "old.pdf", fresh = dir.path() / "sub" / "new.pdf";
  writeFile(old, "old");
  fs::permissions(old, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(app::replaceFile(old.string(), "new"));
  ASSERT_TRUE(app::replaceFile(fresh.string(), "fresh"));
  EXPECT_EQ(readFile(old), "new");
  EXPECT_EQ(readFile(fresh), "fresh");
  struct stat st {};
  ASSERT_EQ(stat(old.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  const mode_t mask = umask(0);
  umask(mask);
  ASSERT_EQ(stat(fresh.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0666u & ~mask);
  EXPECT_EQ(filesIn(dir.path()), (std::set<std::string>{"old.pdf", "sub"}));
}

// The longest name a folder takes (125 Hebrew letters and ".pdf" are 254
// bytes) is written: the temporary name beside it is short.
TEST(ReplaceFile, WritesANameOfTheLongestLength) {
  testsupport::TempDir dir;
  std::string name;
  for (int i = 0; i < 125; ++i) name += "ש";
  name += ".pdf";
  ASSERT_EQ(name.size(), 254u);
  auto written = app::replaceFile((dir.path() / name).string(), "pdf");
  ASSERT_TRUE(written) << written.error().message;
  EXPECT_EQ(filesIn(dir.path()), std::set<std::string>{name});
}

// What a killed export left is removed at the next write into the folder; a
// temporary file another export holds locked, a link by that name and other
// hidden files stay.
TEST(ReplaceFile, RemovesTheTemporaryFilesOfKilledWrites) {
  testsupport::TempDir dir;
  const auto& d = dir.path();
  writeFile(d / ".tamrivo-Ab3xQz", "half a pdf");
  writeFile(d / ".tamrivo-held00", "being written");
  writeFile(d / ".tamrivo-notes", "not ours");
  writeFile(d / "target", "kept");
  fs::create_symlink(d / "target", d / ".tamrivo-link00");
  const int held = ::open((d / ".tamrivo-held00").c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  ASSERT_TRUE(app::replaceFile((d / "month.pdf").string(), "pdf"));
  ::close(held);
  EXPECT_EQ(filesIn(d), (std::set<std::string>{".tamrivo-held00", ".tamrivo-link00",
                                               ".tamrivo-notes", "month.pdf", "target"}));
  EXPECT_EQ(readFile(d / "target"), "kept");
}

}  // namespace
