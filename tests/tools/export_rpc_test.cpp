// ExportCalendarPDF end to end: real tamrivo-rpc processes whose save dialog
// answers a folder, the real files they write, looked at with poppler-utils.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "support/run_program.h"
#include "support/temp_dir.h"

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// Each test sends JSON requests to one or more tamrivo-rpc processes through rpc(), then checks
// the replies, the shell events found on standard error and what is left in the save folder. PDFs
// are also judged from outside, by parsing what pdfinfo and pdffonts print. The fixture gives a
// test its own temporary folder, so runs within one test see each other's files and separate tests
// do not.
const std::string kMonthFile = "לוח-תשפ״ז-תַּמּוּז.pdf";

json exportRequest(const std::string& view, int year, int month, int day) {
  return testsupport::call("ExportCalendarPDF", {view, year, month, day});
}

// A reply is matched to its request by position, so replies[i] answers requests[i] only when the
// counts agree. Tests assert the size before they index.
struct RpcRun {
  std::vector<json> replies;
  std::vector<json> shellLines;  // what the headless shell reported on standard error
  std::string err;
};

// One tamrivo-rpc process answering `requests` in order.
RpcRun rpc(const fs::path& workDir, std::vector<std::string> args,
           const std::vector<json>& requests, testsupport::ProgramLimits limits = {}) {
  std::vector<std::string> lines;
  for (const auto& r : requests) lines.push_back(r.dump());
  auto run = testsupport::runBuiltTool(workDir, "tamrivo-rpc", std::move(args), lines, limits);
  RpcRun out;
  // The fatal ASSERT macros need a void function, so a bad run is only recorded here and the
  // caller still gets whatever was read.
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out.size(), requests.size()) << run.err;
  // With exceptions off, a malformed line becomes a discarded value that keeps its place, so later
  // replies do not shift.
  for (const auto& l : run.out) out.replies.push_back(json::parse(l, nullptr, false));
  std::istringstream err(run.err);
  // Standard error mixes shell events with ordinary messages. Only JSON objects with a "shell" key
  // are kept; the rest can still be read in err.
  for (std::string l; std::getline(err, l);)
    if (auto j = json::parse(l, nullptr, false); j.is_object() && j.contains("shell"))
      out.shellLines.push_back(j);
  out.err = run.err;
  return out;
}

// Paths in the order the shell reported them; other events, such as "confirm", are skipped.
std::vector<std::string> opened(const RpcRun& r) {
  std::vector<std::string> paths;
  for (const auto& l : r.shellLines)
    if (l["shell"] == "open-file") paths.push_back(l["path"]);
  return paths;
}

// Directory iteration has no fixed order, so the names go into a set that can be compared
// directly. The folder must exist, or the iterator throws.
std::set<std::string> filesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string readFile(const fs::path& p) {
  std::stringstream s;
  s << std::ifstream(p, std::ios::binary).rdbuf();
  return s.str();
}

// A poppler-utils report on `pdf`.
std::vector<std::string> poppler(const fs::path& workDir, const std::string& program,
                                 const fs::path& pdf) {
  auto run = testsupport::runProgram(workDir, program, {pdf.string()});
  EXPECT_EQ(run.exitCode, 0) << program << ": " << run.err;
  return run.out;
}

// The value after "field:" without its leading spaces: "Pages:   1" gives "1". A field that is
// absent gives an empty string.
std::string infoField(const std::vector<std::string>& info, const std::string& field) {
  for (const auto& l : info)
    if (l.starts_with(field + ":")) {
      auto v = l.substr(field.size() + 1);
      // A blank value makes the search return npos; clamping it to the size yields an empty string
      // where substr would otherwise throw.
      return v.substr(std::min(v.find_first_not_of(' '), v.size()));
    }
  return {};
}

// "841.89 x 595.28 pts (A4)" as whole points.
std::pair<long, long> pageSize(const std::vector<std::string>& info) {
  // The zeros remain when the field is missing or does not parse, so a bad report compares as {0,
  // 0} instead of an undefined size.
  double w = 0, h = 0;
  std::sscanf(infoField(info, "Page size").c_str(), "%lf x %lf", &w, &h);
  return {std::lround(w), std::lround(h)};
}

// Every font of the file embedded, the Hebrew face among them.
void expectFontsEmbedded(const std::vector<std::string>& fonts) {
  // Rows count only after the dashed line that ends the pdffonts heading.
  bool table = false, hebrew = false;
  int rows = 0;
  for (const auto& l : fonts) {
    if (l.starts_with("---")) {
      table = true;
      continue;
    }
    if (!table || l.empty()) continue;
    std::istringstream words(l);
    // The type column can hold spaces, so columns are counted from the end. In "F CID TrueType
    // Identity-H yes yes yes 12 0" there are nine words, and w[4] is the embedded flag, because
    // the object id takes the last two.
    std::vector<std::string> w{std::istream_iterator<std::string>(words), {}};
    // Also keeps size() - 5 from wrapping around. A failure leaves only this helper; the calling
    // test goes on.
    ASSERT_GE(w.size(), 6u) << l;
    EXPECT_EQ(w[w.size() - 5], "yes") << "not embedded: " << l;  // emb sub uni object-id
    hebrew = hebrew || l.find("Hebrew") != std::string::npos;
    ++rows;
  }
  // An empty report would otherwise pass the embedding check without looking at a single font.
  EXPECT_GT(rows, 0);
  EXPECT_TRUE(hebrew);
}

class ExportRpc : public testing::Test {
 protected:
  void SetUp() override { fs::create_directories(save); }
  std::vector<std::string> withSaveDir(std::vector<std::string> more = {}) {
    std::vector<std::string> args{"--config-dir", (dir.path() / "cfg").string(), "--save-dir",
                                  save.string()};
    args.insert(args.end(), more.begin(), more.end());
    return args;
  }
  // Must stay above save, whose initializer calls dir.path(); members are initialized in
  // declaration order.
  testsupport::TempDir dir;
  fs::path save = dir.path() / "saved here";  // a space, as in many real folders
};

TEST_F(ExportRpc, EachViewSavedUnderItsNameOnA4InItsOrientationAndOpened) {
  // The first two replies supply the dates that the expected names and titles are built from. The
  // views " Week " and "DAY" check that spaces and case do not matter, and the year request
  // carries zero for month and day.
  auto r = rpc(dir.path(), withSaveDir(),
               {testsupport::call("GetDayInfo", {5787, 4, 1}),
                testsupport::call("GetWeekDays", {5787, 4, 1}), exportRequest("month", 5787, 4, 1),
                exportRequest(" Week ", 5787, 4, 1), exportRequest("DAY", 5787, 4, 1),
                exportRequest("year", 5787, 0, 0)});
  ASSERT_EQ(r.replies.size(), 6u);
  const std::string dayLong = r.replies[0]["result"]["hebrewDateLong"];
  const auto& week = r.replies[1]["result"];
  ASSERT_EQ(week.size(), 7u);
  struct Case {
    const char* view;
    std::string file, title;
    std::pair<long, long> size;
  };
  // A4 in whole points: 841.89 rounds to 842 and 595.28 to 595.
  const std::pair<long, long> landscape{842, 595}, portrait{595, 842};
  const Case cases[] = {
      {"month", kMonthFile, "לוח תַּמּוּז תשפ״ז", landscape},
      {"week", "שבוע-5787-4-1.pdf",
       "שבוע " + week[0]["hebrewDateLong"].get<std::string>() + "\u2013" +
           week[6]["dayLetters"].get<std::string>(),
       landscape},
      {"day", "יום-" + dayLong + ".pdf", dayLong, portrait},
      {"year", "שנה-תשפ״ז.pdf", "שנת תשפ״ז", landscape},
  };
  std::vector<std::string> written;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.view);
    // The exports start at reply 2, so cases must keep the order of the requests: the year case, i
    // = 3, reads reply 5.
    const json& reply = r.replies[2 + i];
    ASSERT_TRUE(reply.contains("result")) << reply;
    const auto path = save / c.file;
    EXPECT_EQ(reply["result"], path.string());
    ASSERT_TRUE(fs::exists(path));
    auto info = poppler(dir.path(), "pdfinfo", path);
    EXPECT_EQ(infoField(info, "Pages"), "1");
    EXPECT_EQ(pageSize(info), c.size);
    EXPECT_EQ(infoField(info, "Title"), c.title);
    expectFontsEmbedded(poppler(dir.path(), "pdffonts", path));
    written.push_back(path.string());
  }
  // Compares order as well as content: each file is opened once, in the order it was exported.
  EXPECT_EQ(opened(r), written);
  // Only the four files: no temporary file left beside them.
  EXPECT_EQ(filesIn(save).size(), 4u);
}

TEST_F(ExportRpc, UnknownViewRefusedAndCancelWritesNothing) {
  // Without --save-dir the dialog is cancelled.
  auto r = rpc(dir.path(), {"--config-dir", (dir.path() / "cfg").string()},
               {exportRequest("print", 5787, 4, 1), exportRequest("month", 5787, 4, 1)});
  ASSERT_EQ(r.replies.size(), 2u);
  EXPECT_EQ(r.replies[0], (json{{"code", "bad-request"},
                                {"error", "ייצוא PDF זמין לתצוגת יום, שבוע, חודש או שנה"}}));
  // Cancelling is no error: the result is an empty path, unlike the unknown view's error reply.
  EXPECT_EQ(r.replies[1], (json{{"result", ""}}));
  EXPECT_TRUE(r.shellLines.empty()) << r.err;
  EXPECT_TRUE(filesIn(save).empty());
}

TEST_F(ExportRpc, ExistingFileReplacedOnlyWithOverwrite) {
  const auto target = save / kMonthFile;
  // The temporary stream is closed at the end of this statement, so the bytes are on file before
  // the program starts.
  std::ofstream(target) << "old";
  auto refused = rpc(dir.path(), withSaveDir(), {exportRequest("month", 5787, 4, 1)});
  ASSERT_EQ(refused.replies.size(), 1u);
  EXPECT_EQ(refused.replies[0], (json{{"code", "file-exists"}, {"error", "הקובץ כבר קיים"}}));
  EXPECT_EQ(readFile(target), "old");
  // The single event is the question, answered with false, so nothing was opened either.
  ASSERT_EQ(refused.shellLines.size(), 1u) << refused.err;
  EXPECT_EQ(refused.shellLines[0]["shell"], "confirm");
  EXPECT_EQ(refused.shellLines[0]["answer"], false);

  // Runs on the same folder, where the refused export has left "old" in place.
  auto replaced =
      rpc(dir.path(), withSaveDir({"--overwrite"}), {exportRequest("month", 5787, 4, 1)});
  ASSERT_EQ(replaced.replies.size(), 1u);
  EXPECT_EQ(replaced.replies[0], (json{{"result", target.string()}}));
  EXPECT_TRUE(readFile(target).starts_with("%PDF-"));
  EXPECT_EQ(opened(replaced), std::vector<std::string>{target.string()});
  EXPECT_EQ(filesIn(save), std::set<std::string>{kMonthFile});
}

// The disk refuses the bytes (a file size limit on the process): the old file
// stays whole, the temporary one goes, nothing is opened.
TEST_F(ExportRpc, FailedWriteLeavesTheOldFileAndNoTemporaryFile) {
  const auto target = save / kMonthFile;
  std::ofstream(target) << "old";
  // --overwrite gets the export past the existing file, so that the write itself is what fails
  // under the limit.
  auto r = rpc(dir.path(), {"--no-store", "--save-dir", save.string(), "--overwrite"},
               {exportRequest("month", 5787, 4, 1)}, {.fileSize = 4096});
  ASSERT_EQ(r.replies.size(), 1u);
  ASSERT_TRUE(r.replies[0].contains("error")) << r.replies[0];
  // The message names the file the user chose, not the temporary one.
  EXPECT_TRUE(r.replies[0]["error"].get<std::string>().starts_with("write " + target.string()))
      << r.replies[0];
  EXPECT_EQ(readFile(target), "old");
  EXPECT_EQ(filesIn(save), std::set<std::string>{kMonthFile});
  EXPECT_TRUE(opened(r).empty());
}

TEST_F(ExportRpc, ImpossibleDateRefusedBeforeAnyFileIsTouched) {
  // No Hebrew month has 31 days. The GetDayInfo error serves as the reference that both exports
  // must repeat exactly.
  auto r = rpc(dir.path(), withSaveDir(),
               {testsupport::call("GetDayInfo", {5787, 4, 31}), exportRequest("day", 5787, 4, 31),
                exportRequest("week", 5787, 4, 31)});
  ASSERT_EQ(r.replies.size(), 3u);
  ASSERT_TRUE(r.replies[0].contains("error"));
  EXPECT_EQ(r.replies[1], r.replies[0]);
  EXPECT_EQ(r.replies[2], r.replies[0]);
  EXPECT_TRUE(r.shellLines.empty()) << r.err;
  EXPECT_TRUE(filesIn(save).empty());
}

TEST_F(ExportRpc, ExportsWithoutAStore) {
  auto r =
      rpc(dir.path(), {"--no-store", "--save-dir", save.string()},
          {testsupport::call("ListNotesForMonth", {5787, 4}), exportRequest("month", 5787, 4, 1)});
  ASSERT_EQ(r.replies.size(), 2u);
  // Shows that the store really is off in this process, so the export that follows did without it.
  EXPECT_EQ(r.replies[0], (json{{"code", "store-unavailable"}, {"error", "store not ready"}}));
  EXPECT_EQ(r.replies[1], (json{{"result", (save / kMonthFile).string()}}));
  EXPECT_EQ(pageSize(poppler(dir.path(), "pdfinfo", save / kMonthFile)),
            (std::pair<long, long>{842, 595}));
}

}  // namespace
