#include "hebdate/parsing/numeral_reading.h"

#include <unicode/utf8.h>

#include <string>
#include <vector>

#include "hebdate/hebrew_points.h"

namespace hebdate {
namespace {

// The letters' values, final forms included, from alef (U+05D0) to tav.
constexpr int kLetterValue[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10,  20,  20,  30, 40,
                                40, 50, 50, 60, 70, 80, 80, 90, 90, 100, 200, 300, 400};

constexpr UChar32 kAlef = 0x05D0, kTav = 0x05EA;

int letterValue(UChar32 c) {
  if (c < kAlef || c > kTav) return 0;
  return kLetterValue[c - kAlef];
}

bool isGeresh(UChar32 c) { return c == 0x05F3 || c == '\'' || c == 0x2019; }
bool isGershayim(UChar32 c) { return c == 0x05F4 || c == '"' || c == 0x201D; }

// The letters' values; a geresh after the first letters and before more
// letters marks where the thousands end.
struct Letters {
  std::vector<int> values;
  std::size_t thousandsEnd = 0;  // 0: no thousands marked
};

std::optional<Letters> lettersOf(std::string_view word) {
  const std::string bare = withoutHebrewPoints(word);
  Letters out;
  std::int32_t i = 0;
  const auto n = static_cast<std::int32_t>(bare.size());
  while (i < n) {
    UChar32 c;
    U8_NEXT(bare.data(), i, n, c);
    if (int v = letterValue(c)) {
      out.values.push_back(v);
    } else if (isGeresh(c)) {
      if (!out.values.empty() && i < n && out.thousandsEnd == 0)
        out.thousandsEnd = out.values.size();
    } else if (!isGershayim(c)) {
      return std::nullopt;
    }
  }
  if (out.values.empty()) return std::nullopt;
  return out;
}

// Letters from larger to smaller, as a numeral is written; 15 and 16 are
// written ט״ו and ט״ז, which keeps that order.
std::optional<std::int64_t> sumDescending(const std::vector<int>& v, std::size_t from,
                                          std::size_t to) {
  if (from >= to) return std::nullopt;
  std::int64_t sum = 0;
  for (std::size_t k = from; k < to; ++k) {
    // Four hundred repeats (תת = 800); every other letter stands once.
    if (k > from && (v[k] > v[k - 1] || (v[k] == v[k - 1] && v[k] != 400))) return std::nullopt;
    sum += v[k];
  }
  return sum;
}

struct Reading {
  std::int64_t value = 0;
  bool thousands = false;
};

std::optional<Reading> read(std::string_view word) {
  auto letters = lettersOf(word);
  if (!letters) return std::nullopt;
  const auto& v = letters->values;
  std::size_t split = letters->thousandsEnd;
  // "התשפז": a units letter before a larger letter can only be thousands.
  if (split == 0 && v.size() >= 2 && v[0] < 10 && v[0] < v[1]) split = 1;
  if (split == 0) {
    auto sum = sumDescending(v, 0, v.size());
    if (!sum) return std::nullopt;
    return Reading{*sum, false};
  }
  auto high = sumDescending(v, 0, split), low = sumDescending(v, split, v.size());
  if (!high || !low || *low >= 1000) return std::nullopt;
  return Reading{*high * 1000 + *low, true};
}

}  // namespace

std::optional<std::int64_t> readHebrewNumeral(std::string_view word) {
  auto r = read(word);
  if (!r) return std::nullopt;
  return r->value;
}

std::optional<std::int64_t> readHebrewYear(std::string_view word) {
  auto r = read(word);
  if (!r) return std::nullopt;
  return r->thousands || r->value >= 1000 ? r->value : r->value + 5000;
}

}  // namespace hebdate
