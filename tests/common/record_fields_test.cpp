// A record's declared fields against nlohmann: the encoder and the strict
// decoder derived from the list.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "common/record_json.h"

namespace sample {

struct Inner {
  std::int64_t n = 0;
  std::string text;
  bool operator==(const Inner&) const = default;
};

constexpr auto fieldsOf(std::type_identity<Inner>) {
  using tamrivo::fields::key;
  return tamrivo::fields::record("Inner", key("n", &Inner::n), key("text", &Inner::text));
}

void to_json(nlohmann::json& j, const Inner& r) { tamrivo::json::writeFields(j, r); }
void from_json(const nlohmann::json& j, Inner& r) { tamrivo::json::readFields(j, r); }

inline constexpr std::string_view kColours[] = {"red", "green"};
inline constexpr tamrivo::fields::Literals kColour{"Colour", kColours};

// Keys declared out of byte order ("Z" before "a", "b2" before "b10"), so the
// writer has to sort them as nlohmann's map does.
struct Outer {
  std::string zeta;
  double ratio = 0;
  bool flag = false;
  std::string colour;
  std::string note;
  std::optional<Inner> inner;
  std::vector<Inner> list;
  std::optional<std::vector<std::string>> names;
  std::vector<std::vector<std::int64_t>> grid;
  std::uint8_t small = 0;
  bool operator==(const Outer&) const = default;
};

constexpr auto fieldsOf(std::type_identity<Outer>) {
  using tamrivo::fields::key;
  using tamrivo::fields::omittedWhenEmpty;
  return tamrivo::fields::record("Outer", key("zeta", &Outer::zeta), key("b2", &Outer::ratio),
                                 key("b10", &Outer::flag), key("Z", &Outer::colour, kColour),
                                 omittedWhenEmpty("note", &Outer::note),
                                 key("inner", &Outer::inner), key("list", &Outer::list),
                                 key("names", &Outer::names), key("grid", &Outer::grid),
                                 key("a", &Outer::small));
}

void to_json(nlohmann::json& j, const Outer& r) { tamrivo::json::writeFields(j, r); }
void from_json(const nlohmann::json& j, Outer& r) { tamrivo::json::readFields(j, r); }

}  // namespace sample

namespace {

using nlohmann::json;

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

TEST(RecordJson, EmptyValuesAreLeftOutOnlyWhereDeclared) {
  json j = sample::Outer{};
  EXPECT_FALSE(j.contains("note"));
  EXPECT_TRUE(j.contains("zeta"));
  EXPECT_EQ(json(filled())["note"], "n\n");
}

TEST(RecordJson, DecodesWhatItEncodes) {
  EXPECT_EQ(json(filled()).get<sample::Outer>(), filled());
}

TEST(RecordJson, MissingAndNullKeysLeaveZeroValues) {
  auto r = json{{"b2", nullptr}, {"inner", nullptr}, {"list", json::array({{{"n", 4}}})}, {"other", 1}}
               .get<sample::Outer>();
  EXPECT_EQ(r, (sample::Outer{.list = {{4, ""}}}));
}

struct BadRecord {
  const char* name;
  json in;
  const char* error;
};

class RefusedRecords : public testing::TestWithParam<BadRecord> {};

TEST_P(RefusedRecords, NameTheKey) {
  try {
    (void)GetParam().in.get<sample::Outer>();
    ADD_FAILURE() << "decoded";
  } catch (const tamrivo::json::DecodeError& e) {
    EXPECT_STREQ(e.what(), GetParam().error);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedRecords,
    testing::Values(BadRecord{"float_for_integer", {{"a", 2.5}}, "a: expected integer, got number"},
                    BadRecord{"out_of_range", {{"a", 256}}, "a: integer out of range"},
                    BadRecord{"text_for_number", {{"b2", "1"}}, "b2: expected number, got string"},
                    BadRecord{"number_for_boolean", {{"b10", 1}}, "b10: expected boolean, got number"},
                    BadRecord{"nested_record", {{"inner", {{"n", "7"}}}},
                              "inner: n: expected integer, got string"},
                    BadRecord{"list_element", {{"list", json::array({1})}}, "list: expected object, got number"},
                    BadRecord{"optional_list", {{"names", json::array({"a", 2})}},
                              "names: expected text, got number"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecordFields, KeysInByteOrderAndInDeclaredOrder) {
  std::vector<std::string_view> declared, sorted;
  tamrivo::fields::forEachField<sample::Outer>([&](const auto& f) { declared.push_back(f.key); });
  tamrivo::fields::forEachFieldByKey<sample::Outer>([&](const auto& f) { sorted.push_back(f.key); });
  EXPECT_EQ(declared, (std::vector<std::string_view>{"zeta", "b2", "b10", "Z", "note", "inner",
                                                     "list", "names", "grid", "a"}));
  EXPECT_EQ(sorted, (std::vector<std::string_view>{"Z", "a", "b10", "b2", "grid", "inner", "list",
                                                   "names", "note", "zeta"}));
}

}  // namespace
