// The proposed file name of an exported PDF, and the ".pdf" that an answer
// without it gets.

#include "calendar_export/file_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using calendar_export::ensurePdfExtension;
using calendar_export::pdfSanitizeName;

struct Case {
  const char* name;
  std::string in;
  std::string out;
};

TEST(FileName, SanitizeKeepsHebrewAsciiAndSpacesOnly) {
  const Case cases[] = {
      // Points, geresh and gershayim lie in the Hebrew block and stay.
      {"month stem with points", "לוח-תשפ״ה-כִּסְלֵו", "לוח-תשפ״ה-כִּסְלֵו"},
      {"day stem keeps spaces", "יום-יום שלישי א׳ תַּמּוּז תשפ״ז", "יום-יום שלישי א׳ תַּמּוּז תשפ״ז"},
      {"separators replaced", "a/b:c", "a-b-c"},
      {"backslash and dot replaced", "C:\\v1.2", "C--v1-2"},
      {"only question marks", "???", "tamrivo"},
      {"empty", "", "tamrivo"},
      // Each replaced code point is its own "-"; runs are not merged.
      {"en dash and a Latin letter with accent", "שבוע א\u2013ב \u00e9x", "שבוע א-ב -x"},
      {"runs not merged", "a//b", "a--b"},
      {"dashes trimmed at both ends", "--a b_c--", "a b_c"},
      {"spaces not trimmed", " a ", " a "},
      {"Arabic and emoji replaced", "x\u0627\U0001F600y", "x--y"},
      {"broken UTF-8 byte replaced", std::string("a\xff") + "b", "a-b"},
  };
  for (const auto& c : cases) EXPECT_EQ(pdfSanitizeName(c.in), c.out) << c.name;
}

TEST(FileName, PdfExtensionAddedUnlessPresentInAnyCase) {
  const Case cases[] = {
      {"no extension", "/home/u/plan", "/home/u/plan.pdf"},
      {"already .pdf", "/home/u/plan.pdf", "/home/u/plan.pdf"},
      {"upper case kept", "/home/u/PLAN.PDF", "/home/u/PLAN.PDF"},
      {"mixed case kept", "/home/u/plan.Pdf", "/home/u/plan.Pdf"},
      {"another extension", "a.pdf.txt", "a.pdf.txt.pdf"},
      {"dot in a folder name", "/home/u/v1.2/plan", "/home/u/v1.2/plan.pdf"},
      {"folder named like a pdf", "/x.pdf/plan", "/x.pdf/plan.pdf"},
      {"name that is only the extension", "/home/u/.pdf", "/home/u/.pdf"},
      {"longer extension", "plan.pdfx", "plan.pdfx.pdf"},
      {"trailing dot", "plan.", "plan..pdf"},
      // Only "/" separates folders on this system.
      {"backslash is part of the name", "C:\\v1.2\\plan", "C:\\v1.2\\plan.pdf"},
  };
  for (const auto& c : cases) EXPECT_EQ(ensurePdfExtension(c.in), c.out) << c.name;
}

}  // namespace
