// The shared helpers: Unicode white space and UTF-8 walking, ASCII folding,
// integer reading, bounded JSON requests and the C callback guard.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "common/ascii.h"
#include "common/callback_guard.h"
#include "common/integer_text.h"
#include "common/json_text.h"
#include "common/utf8.h"
#include "common/white_space.h"

namespace {

// The name becomes the suffix of the generated test, so it must be unique and hold only letters,
// digits and underscores.
struct TrimCase {
  const char* name;
  std::string in;
  std::string want;
};

class TrimSpace : public testing::TestWithParam<TrimCase> {};

TEST_P(TrimSpace, RemovesUnicodeWhiteSpaceAtBothEnds) {
  EXPECT_EQ(tamrivo::trimSpace(GetParam().in), GetParam().want);
}

// Some literals are split in two because a hex escape takes in every hex digit after it: "\xFFa"
// would be read as one escape. In the last case E3 80 begins the ideographic space E3 80 80 but
// lacks its final byte, so it is no white space and stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrimSpace,
    testing::Values(TrimCase{"ascii", " \t\n a b \r\n", "a b"},
                    TrimCase{"no_break_and_ideographic", "\u00A0\u3000שלום\u2009\u202F", "שלום"},
                    TrimCase{"all_space", "\u2028 \u0085", ""},
                    TrimCase{"zero_width_space_is_not_white_space", "\u200Bx\u200B",
                             "\u200Bx\u200B"},
                    TrimCase{"malformed_bytes_are_kept",
                             " \xFF"
                             "a\xE2\x80 ",
                             "\xFF"
                             "a\xE2\x80"},
                    TrimCase{"cut_multibyte_space_is_kept", "a\xE3\x80", "a\xE3\x80"}),
    [](const auto& info) { return std::string(info.param.name); });

// Neighbouring white space of different kinds counts as one gap, and white space at the ends gives
// no empty fields.
TEST(SplitFields, RunsBetweenWhiteSpace) {
  EXPECT_EQ(tamrivo::splitFields("\u00A0 1\u3000אדר  5784 "),
            (std::vector<std::string_view>{"1", "אדר", "5784"}));
  EXPECT_TRUE(tamrivo::splitFields(" \u2003 ").empty());
}

TEST(ForEachCodePoint, EachBadByteIsOneReplacement) {
  std::u32string got;
  // A cut three-byte sequence, a lone continuation, an overlong slash, a surrogate.
  tamrivo::forEachCodePoint(
      "a\xE2\x82"
      "b\x80\xC0\xAF\xED\xA0\x80א",
      [&](char32_t c) { got += c; });
  // The counts follow the bytes: E2 82 gives two replacements before "b"; after it 80 gives one,
  // C0 AF two and ED A0 80 three, six in all. Decoding resumes at the next good byte, so "b" and
  // the final letter survive.
  EXPECT_EQ(got, U"a\uFFFD\uFFFDb\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDא");
}

// The dotted capital İ lies outside ASCII and must pass unchanged, where full Unicode lowercasing
// would alter it.
TEST(AsciiLower, FoldsOnlyAsciiLetters) {
  EXPECT_EQ(tamrivo::asciiLower("Application/JSON; Charset=UTF-8 İ"),
            "application/json; charset=utf-8 İ");
  EXPECT_TRUE(tamrivo::equalsIgnoringAsciiCase("MAILTO", "mailto"));
  EXPECT_FALSE(tamrivo::equalsIgnoringAsciiCase("mailto", "mailt"));
}

// A leading plus or minus is accepted, but a sign alone, a leading space or an empty text gives no
// value. The largest 64-bit integer is read and one more is refused, not wrapped.
TEST(ReadLeadingInteger, SignDigitsAndTheRest) {
  struct Case {
    const char* in;
    std::optional<std::int64_t> value;
    const char* rest;
  };
  for (const auto& c :
       {Case{"42", 42, ""}, Case{"+7 Adar", 7, " Adar"}, Case{"-15x", -15, "x"},
        Case{"9223372036854775807", INT64_MAX, ""}, Case{"9223372036854775808", {}, ""},
        Case{"-", {}, ""}, Case{" 5", {}, ""}, Case{"", {}, ""}}) {
    auto got = tamrivo::readLeadingInteger(c.in);
    // Stops the test on a mismatch, so past the check below both the result and the expected value
    // exist and can be dereferenced.
    ASSERT_EQ(got.has_value(), c.value.has_value()) << c.in;
    if (!got) continue;
    EXPECT_EQ(got->value, *c.value) << c.in;
    EXPECT_EQ(got->rest, c.rest) << c.in;
  }
}

// Builds balanced arrays, so that depth is the only thing that can be wrong: nested(3) is
// "[[[]]]".
std::string nested(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(ParseRequest, RefusesDeepNestingBeforeBuildingAndKeepsTheRest) {
  // The limit itself is still accepted; one level more is refused.
  EXPECT_TRUE(tamrivo::json::parseRequest(nested(tamrivo::json::kMaxRequestDepth)));
  auto deep = tamrivo::json::parseRequest(nested(tamrivo::json::kMaxRequestDepth + 1));
  ASSERT_FALSE(deep);
  EXPECT_EQ(deep.error().message, "invalid request: nested too deeply");
  EXPECT_EQ(tamrivo::json::parseRequest(nested(200000)).error().message,
            "invalid request: nested too deeply");
  EXPECT_EQ(tamrivo::json::parseRequest("{\"a\": ").error().message, "invalid request: not JSON");
  // A byte that is not UTF-8 inside a string is reported like broken syntax, whereas dumpText
  // replaces such a byte when writing.
  EXPECT_EQ(tamrivo::json::parseRequest("\"\xFF\"").error().message, "invalid request: not JSON");
  const char* text = R"({"method":"X","args":[{"a":[1]}]})";
  EXPECT_EQ(*tamrivo::json::parseRequest(text), nlohmann::json::parse(text));
}

TEST(DumpText, ReplacesBytesThatAreNotUTF8) {
  // FF becomes EF BF BD, the UTF-8 form of U+FFFD. By default nlohmann's dump throws on such a
  // byte.
  EXPECT_EQ(tamrivo::json::dumpText({{"title",
                                      "A\xFF"
                                      "B"}}),
            "{\"title\":\"A\xEF\xBF\xBD"
            "B\"}");
}

TEST(GuardCallback, AFailureIsLoggedAndAnswersTheFailureValue) {
  testing::internal::CaptureStderr();
  int answer =
      tamrivo::GuardCallback("test: cb", -1, []() -> int { throw std::runtime_error("boom"); });
  // A callback without a result needs no failure value; the guard answers whether it finished. The
  // thrown int is no std::exception and has no message, hence "unknown exception" in the log.
  bool finished = tamrivo::GuardCallback("test: void", [] { throw 42; });
  auto err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(answer, -1);
  EXPECT_FALSE(finished);
  EXPECT_EQ(
      err,
      "test: cb: unexpected failure: boom\ntest: void: unexpected failure: unknown exception\n");
  EXPECT_EQ(tamrivo::GuardCallback("test: ok", -1, [] { return 7; }), 7);
  EXPECT_TRUE(tamrivo::GuardCallback("test: ok", [] {}));
}

}  // namespace
