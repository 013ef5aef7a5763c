// Text in logical order: words placed by the bidirectional algorithm as
// Chromium places them for the same HTML, right-to-left paragraphs that
// wrap, brackets mirrored, ligatures, faces of the machine for what the
// document's faces lack, and inline boxes with backgrounds.

#include <algorithm>
#include <sstream>

#include "layout_fixture.h"
#include "pdf/layout/paint/display_list.h"

// fontconfig 2.14 leaks a character set that its parser reads from the
// system's configuration, once per process; it is not ours to free. Remove
// when Debian's fontconfig no longer leaks it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace pdf::layout {
namespace {

using testing::byId;
using testing::layOut;

// The texts of a line's runs from left to right, spaces left out.
std::vector<std::string> leftToRight(const flow::LineBox& line) {
  // Sorts pointers, so the line's own runs keep their order and the result does not depend on the
  // order in which they were stored.
  std::vector<const flow::TextRun*> runs;
  for (const auto& r : line.runs) runs.push_back(&r);
  std::sort(runs.begin(), runs.end(), [](auto* a, auto* b) { return a->x < b->x; });
  std::vector<std::string> out;
  for (const auto* r : runs) {
    // Drops runs made up of plain spaces only. A no-break space is another character, so a run
    // holding one would stay in the list.
    if (r->shaped->text.find_first_not_of(' ') != std::string::npos) out.push_back(r->shaped->text);
  }
  return out;
}

// A row's expected list gives the runs from left to right, but the letters inside each string stay
// in logical order.
struct BidiCase {
  const char* name;
  const char* html;
  std::vector<std::string> expected;  // as Chromium shows them, from the left
};

TEST(Bidi, WordsNumbersAndPunctuationWhereChromiumPutsThem) {
  // In a right-to-left paragraph the first word comes last in the list. In the year case the comma
  // follows 2025 in the text and so stands to its left. A hyphen between digits belongs to the
  // number, which keeps the phone number in one run, while the en dash of the time range is
  // neutral, takes the paragraph's direction and parts the two times.
  const std::vector<BidiCase> cases = {
      {"comma after a year",
       "<p dir=rtl>שנת 2025, בחודש אדר</p>",
       {"אדר", "בחודש", ",", "2025", "שנת"}},
      {"brackets around two words",
       "<p dir=rtl>הוא אמר (שתי מילים) ויצא</p>",
       {"ויצא", "מילים)", "(שתי", "אמר", "הוא"}},
      {"time range",
       "<p dir=rtl>הפגישה 09:00–10:30 בבוקר</p>",
       {"בבוקר", "10:30", "–", "09:00", "הפגישה"}},
      {"phone number", "<p dir=rtl>טלפון 050-1234567 בבית</p>", {"בבית", "050-1234567", "טלפון"}},
      {"Latin name", "<p dir=rtl>פגישה עם Sarah מחר</p>", {"מחר", "Sarah", "עם", "פגישה"}},
      {"numbered question", "<p dir=rtl>1. מה שלומך?</p>", {"שלומך?", "מה", ".", "1"}},
      {"Hebrew phrase in English",
       "<p dir=ltr>He said שלום עולם to me.</p>",
       {"He", "said", "עולם", "שלום", "to", "me."}},
      {"isolated span",
       "<p dir=rtl>כתוב <span dir=ltr>a-b (c)</span> כאן</p>",
       {"כאן", "a-", "b", "(c)", "כתוב"}},
      {"span of automatic direction",
       "<p dir=ltr>Name: <bdi>שרה כהן</bdi>, <span dir=auto>דני!</span></p>",
       {"Name:", "כהן", "שרה", ",", "דני!"}},
  };
  for (const auto& c : cases) {
    // Position 2 is just past "<p", so "<p dir=rtl>" becomes "<p id=p dir=rtl>". Every case
    // therefore has to begin with a p element.
    auto l = layOut(std::string(c.html).insert(2, " id=p"), 400, 600, "p{margin:0}");
    const auto& lines = byId(l, "p").lines;
    // A wrapped case would spoil the order check, which looks at the first line only. The
    // assertion ends the whole test, so later cases do not run after such a failure.
    ASSERT_EQ(lines.size(), 1u) << c.name;
    EXPECT_EQ(leftToRight(lines[0]), c.expected) << c.name;
  }
}

TEST(Bidi, RightToLeftParagraphWrapsIntoLinesReadFromTheTopRight) {
  std::vector<std::string> words;
  std::string text;
  static const char* kWords[] = {"להעביר", "את",  "המסמכים", "לפני",   "הפגישה",
                                 "של",     "יום", "ראשון",   "ולבדוק", "שהכול"};
  while (text.size() < 1100) {  // about 600 characters of two bytes
    // The number of words so far picks the next one, so the ten words repeat in a fixed order: the
    // eleventh is the first again.
    words.emplace_back(kWords[words.size() % 10]);
    text += (text.empty() ? "" : " ") + words.back();
  }
  auto l = layOut("<p id=p dir=rtl>" + text + "</p>", 200, 2000, "p{margin:0}");
  const auto& lines = byId(l, "p").lines;
  ASSERT_GE(lines.size(), 5u);
  std::vector<std::string> read;
  for (size_t i = 0; i < lines.size(); ++i) {
    // Lines have to go strictly downwards, since the text is put together again in the order of
    // the vector.
    if (i > 0) EXPECT_GT(lines[i].y, lines[i - 1].y);
    std::vector<std::string> ltr = leftToRight(lines[i]);
    for (const auto& run : lines[i].runs) {
      EXPECT_GE(run.x, -0.01);
      EXPECT_LE(run.x + run.width, 200.01) << "line " << i << " runs past the edge";
    }
    // The last run is the rightmost, and a right-to-left line begins there, so each line has to
    // reach the full 200pt.
    EXPECT_NEAR(lines[i].runs.back().x + lines[i].runs.back().width, 200, 0.01)
        << "line " << i << " starts at the right";
    // A line that reads A B C gives C, B, A from left to right; appending it backwards restores
    // the reading order.
    read.insert(read.end(), ltr.rbegin(), ltr.rend());  // right to left
  }
  // One comparison catches a word that was lost, doubled, split or moved to another line out of
  // turn.
  EXPECT_EQ(read, words);
}

TEST(Bidi, OverflowWrapAnywhereCutsARightToLeftWordInLogicalOrder) {
  // Brackets and gershayim stand between Hebrew letters and take their direction, so the word
  // stays at one level, and each line is a single run.
  const std::string word = "אבגדהוזחטיכלמנסעפצקרשת(גר״א)אבגדהוזחטיכלמנסעפצקרשת";
  auto l =
      layOut("<p id=p dir=rtl>" + word + "</p>", 60, 600, "p{margin:0;overflow-wrap:anywhere}");
  const auto& lines = byId(l, "p").lines;
  ASSERT_GE(lines.size(), 3u);
  std::string joined;
  for (const auto& line : lines) {
    for (const auto& run : line.runs) EXPECT_LE(run.x + run.width, 60.01);
    for (const auto& text : leftToRight(line)) joined += text;  // one run a line here
  }
  // Joining the pieces from the top line down gives the word back only if each cut takes the
  // logical beginning of what is left. Cutting from the visual left would put the end of the word
  // on the first line.
  EXPECT_EQ(joined, word);
}

TEST(Bidi, WhiteSpaceNowrapKeepsALineWhole) {
  auto l = layOut("<p id=p dir=rtl>אחת שתיים שלוש ארבע חמש שש</p>", 40, 600,
                  "p{margin:0;white-space:nowrap}");
  // Six words are far wider than 40pt, so the line runs over the box instead of breaking at a
  // space.
  EXPECT_EQ(byId(l, "p").lines.size(), 1u);
}

struct FontsTest : ::testing::Test {
  // Laying out a single letter is just a way to get a font set. It has to be declared before the
  // reference below, because members are initialized in order of declaration and the reference
  // points into it.
  LaidOut l = layOut("<p>x</p>");
  text::FontSet& fonts = *l.fonts;
};

TEST_F(FontsTest, RightToLeftShapingMirrorsBrackets) {
  // Mirroring means that "(" shaped right to left uses the glyph of ")" shaped left to right. This
  // result is read again after the second call to shape, so it has to outlast that call.
  const auto& open = fonts.shape("(", false, text::Direction::Rtl);
  const auto& close = fonts.shape(")", false, text::Direction::Ltr);
  ASSERT_EQ(open.glyphs.size(), 1u);
  EXPECT_EQ(open.glyphs[0].id, close.glyphs[0].id);
}

TEST_F(FontsTest, LigatureKeepsItsLettersAsText) {
  const auto& office = fonts.shape("office", false);
  ASSERT_EQ(office.runs.size(), 1u);
  // Six letters drawn with fewer than six glyphs prove that a ligature was formed; otherwise the
  // text check below would pass without testing one.
  EXPECT_LT(office.glyphs.size(), 6u) << "the face forms no ligature: the case shows nothing";
  std::string text;
  // Each cluster names a slice of bytes in the shaped text. Together the slices have to cover
  // every letter once, even where one glyph stands for several.
  for (const auto& c : office.runs[0].clusters)
    text += office.text.substr(c.byteStart, c.byteCount);
  EXPECT_EQ(text, "office");
}

TEST_F(FontsTest, LongWordWithoutABreakKeepsOneClusterPerLetter) {
  // Long enough that byte offsets exceed 65535, so an offset cut to 16 bits would show. The
  // letters are ASCII, so letters and bytes count alike and the last cluster starts at 199999.
  const std::string word(200000, 'a');
  const auto& shaped = fonts.shape(word, false);
  ASSERT_EQ(shaped.runs.size(), 1u);
  ASSERT_EQ(shaped.runs[0].clusters.size(), word.size());
  EXPECT_EQ(shaped.runs[0].clusters.back().byteStart, word.size() - 1);
}

TEST_F(FontsTest, CharactersTheNotoFacesLackComeFromTheMachine) {
  for (const char* c : {"✓", "★", "→", "م"}) {
    const auto& shaped = fonts.shape(c, false);
    ASSERT_EQ(shaped.runs.size(), 1u) << c;
    // Face numbers from kFaceCount upwards belong to fonts found on the machine; the lower ones
    // are the document's own faces.
    EXPECT_GE(shaped.runs[0].face, text::kFaceCount) << c;
    // Glyph 0 is the font's "not defined" glyph, so a face may be chosen and still not have the
    // character.
    EXPECT_NE(shaped.glyphs[0].id, 0u) << c << " is drawn as an empty box";
  }
  // Hebrew and Latin stay with the Noto faces.
  EXPECT_EQ(fonts.shape("ש", false).runs[0].face, text::PrimaryRegular);
  EXPECT_EQ(fonts.shape("S", false).runs[0].face, text::LatinRegular);
}

// Encodes one code point by hand: the first byte carries the length and the top bits, each
// following byte six more bits. U+05D0 gives 0xC0 | 0x17 = 0xD7 and 0x80 | 0x10 = 0x90.
std::string utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

TEST_F(FontsTest, RareCharactersSearchTheMachineABoundedNumberOfTimes) {
  // Private use, unassigned and noncharacters mean nothing a machine font could draw.
  std::string meaningless;
  for (char32_t c : {0xE000u, 0xF8FFu, 0xF0000u, 0x0378u, 0xFDD0u, 0xFFFFu}) meaningless += utf8(c);
  EXPECT_EQ(fonts.shape(meaningless, false).runs.at(0).face, text::PrimaryRegular);
  // Has to be read before the loop below, whose characters may add lookups.
  EXPECT_EQ(fonts.systemLookups(), 0);
  // A character from every few blocks, of far more scripts than the limit.
  for (char32_t c = 0x0800; c < 0x20000; c += 0x80) fonts.shape(utf8(c), false);
  // The loop shapes 1008 different characters (0x1F800 / 0x80), so a search for each of them would
  // go well past a small limit. The shaped results do not matter here, only the counter.
  EXPECT_LE(fonts.systemLookups(), text::FontSet::kMaxSystemLookups);
}

TEST(InlineText, WordOfTwoFacesPaintsEveryPart) {
  auto l = layOut("<p dir=rtl>ל-Sarah (גר״א) 050-1234567</p>");
  const auto list = paint::BuildDisplayList(l.boxes, l.dom, l.layout.state, {});
  std::string painted;
  for (const auto& item : list.items) {
    // The list holds other kinds of items, such as fills, which carry no glyphs to read.
    if (item.kind != paint::Item::Kind::Glyphs) continue;
    EXPECT_GT(item.rect.w, 0);
    EXPECT_LE(item.rect.x,
              item.glyphs.front().x + 0.01);  // the item's own rectangle, not its neighbour's
    painted += item.text;
  }
  // Right-to-left text goes with its glyphs, in visual order.
  for (const char* part : {"ל", "-", "Sarah", "א״רג", "050", "1234567"}) {
    // Each part is looked for on its own, so the check does not depend on the order in which the
    // items were painted.
    EXPECT_NE(painted.find(part), std::string::npos) << part;
  }
}

TEST(InlineText, InlineBoxWithBackgroundPaddingAndBorder) {
  auto l = layOut(
      R"(<p id=p>x <span style="background:#ff0000;padding:0 4pt;border:1pt solid #000">ab</span> y</p>)",
      300, 600, "p{margin:0}");
  const auto& line = byId(l, "p").lines.at(0);
  ASSERT_EQ(line.spans.size(), 1u);
  const auto& span = line.spans[0];
  // Both edges are set because the whole span lies on this line, so it has its padding and border
  // at either end.
  EXPECT_TRUE(span.leftEdge && span.rightEdge);
  const auto ab = std::find_if(line.runs.begin(), line.runs.end(),
                               [](auto& r) { return r.shaped->text == "ab"; });
  const auto y = std::find_if(line.runs.begin(), line.runs.end(),
                              [](auto& r) { return r.shaped->text == "y"; });
  ASSERT_NE(ab, line.runs.end());
  // The box starts 4pt of padding and 1pt of border before its text, which makes 5 on each side
  // and 10 in the width.
  EXPECT_NEAR(span.x, ab->x - 5, 0.01);
  EXPECT_NEAR(span.width, ab->width + 10, 0.01);
  EXPECT_GE(y->x, span.x + span.width);  // padding and border take room in the line
  const auto list = paint::BuildDisplayList(l.boxes, l.dom, l.layout.state, {});
  // Color channels run from 0 to 1, so #ff0000 has r 1 and g 0. The black border has r 0 and
  // cannot be taken for the background.
  const bool filled = std::any_of(list.items.begin(), list.items.end(), [](const auto& i) {
    return i.kind == paint::Item::Kind::Fill && i.color.r == 1 && i.color.g == 0;
  });
  EXPECT_TRUE(filled);
}

}  // namespace
}  // namespace pdf::layout
