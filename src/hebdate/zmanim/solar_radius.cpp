// The Sun's apparent angular radius through the year, from the Earth-Sun
// distance (the radius at one astronomical unit divided by the distance).

#include <array>
#include <cmath>
#include <numbers>

#include "hebdate/zmanim/solar.h"

namespace hebdate::solar {
namespace {

constexpr double kRadiusAtOneAU = 0.266564;
constexpr int kCommonYear = 2001;  // any common year near the present serves

double distanceAU(double jd) {
  double t = (jd - 2451545.0) / 36525.0;
  double m = (357.52911 + t * (35999.05029 - 0.0001537 * t)) * std::numbers::pi / 180.0;
  double e = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
  double center = std::sin(m) * (1.914602 - t * (0.004817 + 0.000014 * t)) +
                  std::sin(2 * m) * (0.019993 - 0.000101 * t) + std::sin(3 * m) * 0.000289;
  double trueAnomaly = m + center * std::numbers::pi / 180.0;
  return 1.000001018 * (1 - e * e) / (1 + e * std::cos(trueAnomaly));
}

std::array<double, 365> buildTable() {
  std::array<double, 365> table{};
  double jan1 = julianDay(kCommonYear, 1, 1);
  for (int i = 0; i < 365; ++i) table[i] = kRadiusAtOneAU / distanceAU(jan1 + i);
  return table;
}

constexpr std::array<int, 12> kMonthStart = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

}  // namespace

int dayOfCommonYear(int month, int day) {
  if (month == 2 && day == 29) day = 28;
  return kMonthStart[static_cast<size_t>(month - 1)] + day;
}

double apparentRadius(int dayOfCommonYear) {
  static const std::array<double, 365> table = buildTable();
  int i = dayOfCommonYear < 1 ? 1 : (dayOfCommonYear > 365 ? 365 : dayOfCommonYear);
  return table[static_cast<size_t>(i - 1)];
}

}  // namespace hebdate::solar
