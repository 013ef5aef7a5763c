#pragma once

// Internal helpers of the date core: the shape of one Hebrew year and the
// position of each month inside it. Not part of the public header.

#include <array>
#include <cstdint>
#include <span>

#include "hebdate/dates.h"

namespace hebdate::detail {

// Hebrew years past this one are refused: the arithmetic stays well inside
// 64 bits and no calendar view has any use for them.
inline constexpr std::int64_t kMaxHebrewYear = 1'000'000'000;

inline constexpr std::int64_t kHebrewEpoch = -1373427;  // 1 Tishrei of year 1

struct YearInfo {
  std::int64_t year = 0;
  std::int64_t newYear = 0;  // fixed day of 1 Tishrei
  std::int64_t length = 0;   // days in the year
  bool leap = false;
};

YearInfo yearInfo(std::int64_t year);
// Validates and normalises a date of the year (month 13 of a common year is
// 12, month 14 is 1), with the messages of normalizeJewish.
[[nodiscard]] tamrivo::Result<JewishDate> normalizeIn(const YearInfo& info, std::int64_t month,
                                                      std::int64_t day);
// The year holding a fixed day, found from a guess near it.
YearInfo yearInfoContaining(std::int64_t fixed, std::int64_t guess);
// Inline: the conversions ask it once a month they pass.
inline std::int64_t monthLengthIn(const YearInfo& info, std::int64_t month) {
  switch (month) {
    case 2:
    case 4:
    case 6:
    case 10:
    case 13:
      return 29;
    case 8:  // Cheshvan is long only in a complete year
      return info.length % 10 == 5 ? 30 : 29;
    case 9:  // Kislev is short only in a deficient year
      return info.length % 10 == 3 ? 29 : 30;
    case 12:
      return info.leap ? 30 : 29;
    default:
      return 30;
  }
}
std::int64_t monthsInYear(bool leap);

// Months elapsed from Tishrei of year 1 to Tishrei of `year`.
std::int64_t monthsBeforeYear(std::int64_t year);

// The order in which a year's months follow each other, Tishrei first.
inline constexpr std::array<std::int64_t, 13> kLeapMonthOrder{7, 8, 9, 10, 11, 12, 13,
                                                              1, 2, 3, 4,  5,  6};
inline constexpr std::array<std::int64_t, 12> kCommonMonthOrder{7, 8, 9, 10, 11, 12,
                                                                1, 2, 3, 4,  5,  6};

constexpr std::span<const std::int64_t> monthOrder(bool leap) {
  if (leap) return kLeapMonthOrder;
  return kCommonMonthOrder;
}

// Position 0.. of a month in calendar order, and back. The position is
// worked out rather than searched for; the check below holds it to the order.
constexpr std::int64_t monthPosition(std::int64_t month, bool leap) {
  if (month >= 7) return month - 7;
  return month + (leap ? 6 : 5);
}

inline std::int64_t monthAtPosition(std::int64_t position, bool leap) {
  return monthOrder(leap)[static_cast<std::size_t>(position)];
}

constexpr bool positionsFollowTheOrder() {
  for (bool leap : {false, true}) {
    const auto order = monthOrder(leap);
    for (std::size_t i = 0; i < order.size(); ++i)
      if (monthPosition(order[i], leap) != static_cast<std::int64_t>(i)) return false;
  }
  return true;
}
static_assert(positionsFollowTheOrder());

// Floor division and modulus for negative operands.
inline std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}
inline std::int64_t floorMod(std::int64_t a, std::int64_t b) {
  const std::int64_t r = a % b;  // from the remainder, so no operand overflows
  return (r != 0 && ((r < 0) != (b < 0))) ? r + b : r;
}

}  // namespace hebdate::detail
