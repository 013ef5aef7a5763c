// A record's declared fields against nlohmann: the encoder and the strict
// decoder derived from the list, and the text writer, which must print the
// very bytes that dumping the encoded tree prints.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "common/json_writer.h"
#include "common/record_json.h"

namespace sample {

// The defaulted comparison covers every member, which is what lets the round-trip tests compare
// whole records.
struct Inner {
  std::int64_t n = 0;
  std::string text;
  bool operator==(const Inner&) const = default;
};

// The tag carries the type without a record having to be built. Its template argument brings this
// namespace into argument-dependent lookup, so the function must stay beside the struct.
constexpr auto fieldsOf(std::type_identity<Inner>) {
  using tamrivo::fields::key;
  return tamrivo::fields::record("Inner", key("n", &Inner::n), key("text", &Inner::text));
}

// nlohmann finds this pair by argument-dependent lookup when a test writes json(r) or get<>(), so
// both must be in the record's namespace.
void to_json(nlohmann::json& j, const Inner& r) { tamrivo::json::writeFields(j, r); }
void from_json(const nlohmann::json& j, Inner& r) { tamrivo::json::readFields(j, r); }

inline constexpr std::string_view kColours[] = {"red", "green"};
inline constexpr tamrivo::fields::Literals kColour{"Colour", kColours};

// Keys declared out of byte order ("Z" before "a", "b2" before "b10"), so the
// writer has to sort them as nlohmann's map does.
struct Outer {
  // The members' order matters to filled(), whose designated initializers must follow it. The
  // order of the JSON keys is set separately in fieldsOf.
  std::string zeta;
  double ratio = 0;
  bool flag = false;
  std::string colour;
  std::string note;
  std::optional<Inner> inner;
  std::vector<Inner> list;
  // Three states are kept apart: absent prints null, an empty list prints [], and a filled one
  // prints its texts.
  std::optional<std::vector<std::string>> names;
  std::vector<std::vector<std::int64_t>> grid;
  // A narrow type, so that the decoder's range check can be tested: 255 fits and 256 does not.
  std::uint8_t small = 0;
  bool operator==(const Outer&) const = default;
};

constexpr auto fieldsOf(std::type_identity<Outer>) {
  using tamrivo::fields::key;
  using tamrivo::fields::omittedWhenEmpty;
  // Several keys differ from the member names: "b2" is ratio, "b10" is flag, "Z" is colour and "a"
  // is small. Decoding errors name the key, not the member.
  return tamrivo::fields::record(
      "Outer", key("zeta", &Outer::zeta), key("b2", &Outer::ratio), key("b10", &Outer::flag),
      key("Z", &Outer::colour, kColour), omittedWhenEmpty("note", &Outer::note),
      key("inner", &Outer::inner), key("list", &Outer::list), key("names", &Outer::names),
      key("grid", &Outer::grid), key("a", &Outer::small));
}

void to_json(nlohmann::json& j, const Outer& r) { tamrivo::json::writeFields(j, r); }
void from_json(const nlohmann::json& j, Outer& r) { tamrivo::json::readFields(j, r); }

}  // namespace sample

namespace {

using nlohmann::json;
using tamrivo::json::dumpText;
using tamrivo::json::toText;

struct TextCase {
  const char* name;
  std::string text;
};

class WrittenText : public testing::TestWithParam<TextCase> {};

TEST_P(WrittenText, IsWhatNlohmannDumps) {
  const std::string& s = GetParam().text;
  // The expected text is computed by nlohmann, not written out, so a new case needs only an input.
  EXPECT_EQ(toText(s), dumpText(json(s)));
}

// Starts at 0, so the text holds a NUL byte and must be handled by its length, not as a C string.
// DEL is added because it lies outside the range that JSON requires to be escaped.
std::string allControlCharacters() {
  std::string s;
  for (int c = 0; c < 0x20; ++c) s.push_back(static_cast<char>(c));
  return s + "\x7F";
}

// The malformed cases pin how many replacements are written. nlohmann replaces a cut sequence as a
// whole, so E2 82 before "b" gives one U+FFFD, while forEachCodePoint gives one for each byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrittenText,
    testing::Values(TextCase{"empty", ""}, TextCase{"plain", "Tamrivo 5786"},
                    TextCase{"quotes_and_backslashes", R"(a "b" \c\ /d/)"},
                    TextCase{"control_characters", allControlCharacters()},
                    TextCase{"hebrew_with_points_and_marks", "שַׁבָּת ט״ו בְּשְׁבָט\u200F"},
                    TextCase{"four_byte_code_points", "\U0001F56F candle \U0010FFFF"},
                    TextCase{"stray_continuation_byte",
                             "a\x80"
                             "b"},
                    TextCase{"invalid_lead_byte",
                             "a\xFF\xFE"
                             "b"},
                    TextCase{"overlong_slash",
                             "a\xC0\xAF"
                             "b"},
                    TextCase{"surrogate_half",
                             "a\xED\xA0\x80"
                             "b"},
                    TextCase{"beyond_the_last_code_point",
                             "a\xF4\x90\x80\x80"
                             "b"},
                    TextCase{"cut_short_in_the_middle",
                             "a\xE2\x82"
                             "b"},
                    TextCase{"cut_short_at_the_end", "ab\xF0\x9F\x95"},
                    TextCase{"bad_bytes_then_escapes", "\xFF\n\"\x01"}),
    [](const auto& info) { return std::string(info.param.name); });

// The writer has to match nlohmann's habits: a whole double keeps its ".0", negative zero keeps
// its sign, and NaN and the infinities become null because JSON has no such numbers.
TEST(WrittenNumbers, AreWhatNlohmannDumps) {
  for (double d :
       {0.0, -0.0, 1.0, -1.5, 31.7683, 35.2137, 0.1, 1.0 / 3, 1e-7, 1e15, 1e16, 1e21,
        123456789012345678.0, 5e-324, std::numeric_limits<double>::max(),
        std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity()})
    EXPECT_EQ(toText(d), dumpText(json(d))) << d;
  for (std::int64_t n :
       {std::int64_t{0}, std::int64_t{-1}, std::int64_t{5786},
        std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()})
    EXPECT_EQ(toText(n), dumpText(json(n))) << n;
  // std::uint8_t is a character type in C++, so it could easily be printed as a character instead
  // of digits.
  EXPECT_EQ(toText(std::uint8_t{255}), "255");
  EXPECT_EQ(toText(true), "true");
}

// Gives every member a value other than its default, so a field lost in encoding or decoding shows
// up in the comparison. A new member of Outer should be set here too.
sample::Outer filled() {
  return {.zeta = "ז\"",
          .ratio = 31.7683,
          .flag = true,
          .colour = "green",
          .note = "n\n",
          .inner = sample::Inner{7, "x"},
          .list = {{1, "a"}, {-2, ""}},
          .names = std::vector<std::string>{"א", "ב"},
          .grid = {{1, 2}, {}, {3}},
          .small = 9};
}

TEST(RecordText, IsWhatNlohmannDumpsForTheEncodedRecord) {
  sample::Outer empties;
  // A present but empty list, which must print [] where the default record prints null.
  empties.names = std::vector<std::string>{};
  for (const auto& r : {filled(), sample::Outer{}, empties})
    EXPECT_EQ(toText(r), dumpText(json(r)));
  // Spelled out in full so that the format is also fixed independently of nlohmann. "note" is
  // missing because it is empty, while the empty colour is still written under "Z" although it is
  // not one of the listed colours.
  EXPECT_EQ(
      toText(sample::Outer{}),
      R"({"Z":"","a":0,"b10":false,"b2":0.0,"grid":[],"inner":null,"list":[],"names":null,"zeta":""})");
}

TEST(RecordJson, EmptyValuesAreLeftOutOnlyWhereDeclared) {
  json j = sample::Outer{};
  EXPECT_FALSE(j.contains("note"));
  // zeta is just as empty as note but was declared with key, so it stays.
  EXPECT_TRUE(j.contains("zeta"));
  EXPECT_EQ(json(filled())["note"], "n\n");
}

TEST(RecordJson, DecodesWhatItEncodes) { EXPECT_EQ(json(filled()).get<sample::Outer>(), filled()); }

// Null and missing are treated alike: b2 stays 0, inner stays absent and the list element's text
// stays empty. The unknown key "other" is ignored, not refused.
TEST(RecordJson, MissingAndNullKeysLeaveZeroValues) {
  auto r =
      json{{"b2", nullptr}, {"inner", nullptr}, {"list", json::array({{{"n", 4}}})}, {"other", 1}}
          .get<sample::Outer>();
  EXPECT_EQ(r, (sample::Outer{.list = {{4, ""}}}));
}

// Each input holds a single key. Missing keys are allowed, so the error can come only from that
// one.
struct BadRecord {
  const char* name;
  json in;
  const char* error;
};

class RefusedRecords : public testing::TestWithParam<BadRecord> {};

TEST_P(RefusedRecords, NameTheKey) {
  try {
    (void)GetParam().in.get<sample::Outer>();
    // Reached only if decoding succeeds. An exception of another type is not caught below and
    // fails the test through gtest.
    ADD_FAILURE() << "decoded";
  } catch (const tamrivo::json::DecodeError& e) {
    EXPECT_STREQ(e.what(), GetParam().error);
  }
}

// Errors in nested records put the outer key first, as in "inner: n: ...". An error in a list
// element names the list but not the element's position.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedRecords,
    testing::Values(
        BadRecord{"float_for_integer", {{"a", 2.5}}, "a: expected integer, got number"},
        BadRecord{"out_of_range", {{"a", 256}}, "a: integer out of range"},
        BadRecord{"text_for_number", {{"b2", "1"}}, "b2: expected number, got string"},
        BadRecord{"number_for_boolean", {{"b10", 1}}, "b10: expected boolean, got number"},
        BadRecord{
            "nested_record", {{"inner", {{"n", "7"}}}}, "inner: n: expected integer, got string"},
        BadRecord{
            "list_element", {{"list", json::array({1})}}, "list: expected object, got number"},
        BadRecord{"optional_list",
                  {{"names", json::array({"a", 2})}},
                  "names: expected text, got number"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecordFields, KeysInByteOrderAndInDeclaredOrder) {
  std::vector<std::string_view> declared, sorted;
  tamrivo::fields::forEachField<sample::Outer>([&](const auto& f) { declared.push_back(f.key); });
  tamrivo::fields::forEachFieldByKey<sample::Outer>(
      [&](const auto& f) { sorted.push_back(f.key); });
  EXPECT_EQ(declared, (std::vector<std::string_view>{"zeta", "b2", "b10", "Z", "note", "inner",
                                                     "list", "names", "grid", "a"}));
  // Byte order puts capitals before small letters, so "Z" comes first, and compares digits as
  // characters, so "b10" precedes "b2" because '1' is below '2'.
  EXPECT_EQ(sorted, (std::vector<std::string_view>{"Z", "a", "b10", "b2", "grid", "inner", "list",
                                                   "names", "note", "zeta"}));
}

TEST(Replies, ResultAndErrorAsTheTransportsSendThem) {
  // The result is passed in as finished JSON text and inserted as it is, so "[1]" arrives as an
  // array and not as a quoted string. An error message is plain text, which has to be escaped and
  // have its bad bytes replaced; the expected replies list "code" before "error", since nlohmann
  // sorts keys.
  EXPECT_EQ(tamrivo::json::resultReply("[1]"), dumpText({{"result", {1}}}));
  for (std::string message : {"unknown method: X", "bad \"text\"\n",
                              "A\xFF"
                              "B"})
    EXPECT_EQ(tamrivo::json::errorReply(message, "store-busy"),
              dumpText({{"error", message}, {"code", "store-busy"}}));
  // A failure nobody gave a code still answers one.
  EXPECT_EQ(tamrivo::json::errorReply(tamrivo::Error{"x"}),
            dumpText({{"error", "x"}, {"code", "failed"}}));
}

}  // namespace
