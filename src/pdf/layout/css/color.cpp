/*
 * Reads a CSS colour value into red, green, blue and alpha, each from 0 to 1. parseColor trims and
 * lower-cases the text, then picks one of three readers by its shape: hex digits after "#", a
 * function when there is a "(", or a named colour. For functions, the text in the parentheses is
 * split into three or four number-and-unit arguments, and rgb or hsl decides which units fit each
 * position. The readers rely on the lower-casing, and anything that doesn't fit gives nullopt
 * instead of a partial colour.
 */
#include "pdf/layout/css/color.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "pdf/layout/css/values.h"

namespace pdf::layout::css {

namespace {

// One row of the table below; rgb packs the channels as 0xrrggbb.
struct NamedColor {
  std::string_view name;
  unsigned rgb;
};

// The 148 named colours of CSS, sorted by name.
constexpr std::array kNamed = {NamedColor{"aliceblue", 0xf0f8ff},
                               NamedColor{"antiquewhite", 0xfaebd7},
                               NamedColor{"aqua", 0x00ffff},
                               NamedColor{"aquamarine", 0x7fffd4},
                               NamedColor{"azure", 0xf0ffff},
                               NamedColor{"beige", 0xf5f5dc},
                               NamedColor{"bisque", 0xffe4c4},
                               NamedColor{"black", 0x000000},
                               NamedColor{"blanchedalmond", 0xffebcd},
                               NamedColor{"blue", 0x0000ff},
                               NamedColor{"blueviolet", 0x8a2be2},
                               NamedColor{"brown", 0xa52a2a},
                               NamedColor{"burlywood", 0xdeb887},
                               NamedColor{"cadetblue", 0x5f9ea0},
                               NamedColor{"chartreuse", 0x7fff00},
                               NamedColor{"chocolate", 0xd2691e},
                               NamedColor{"coral", 0xff7f50},
                               NamedColor{"cornflowerblue", 0x6495ed},
                               NamedColor{"cornsilk", 0xfff8dc},
                               NamedColor{"crimson", 0xdc143c},
                               NamedColor{"cyan", 0x00ffff},
                               NamedColor{"darkblue", 0x00008b},
                               NamedColor{"darkcyan", 0x008b8b},
                               NamedColor{"darkgoldenrod", 0xb8860b},
                               NamedColor{"darkgray", 0xa9a9a9},
                               NamedColor{"darkgreen", 0x006400},
                               NamedColor{"darkgrey", 0xa9a9a9},
                               NamedColor{"darkkhaki", 0xbdb76b},
                               NamedColor{"darkmagenta", 0x8b008b},
                               NamedColor{"darkolivegreen", 0x556b2f},
                               NamedColor{"darkorange", 0xff8c00},
                               NamedColor{"darkorchid", 0x9932cc},
                               NamedColor{"darkred", 0x8b0000},
                               NamedColor{"darksalmon", 0xe9967a},
                               NamedColor{"darkseagreen", 0x8fbc8f},
                               NamedColor{"darkslateblue", 0x483d8b},
                               NamedColor{"darkslategray", 0x2f4f4f},
                               NamedColor{"darkslategrey", 0x2f4f4f},
                               NamedColor{"darkturquoise", 0x00ced1},
                               NamedColor{"darkviolet", 0x9400d3},
                               NamedColor{"deeppink", 0xff1493},
                               NamedColor{"deepskyblue", 0x00bfff},
                               NamedColor{"dimgray", 0x696969},
                               NamedColor{"dimgrey", 0x696969},
                               NamedColor{"dodgerblue", 0x1e90ff},
                               NamedColor{"firebrick", 0xb22222},
                               NamedColor{"floralwhite", 0xfffaf0},
                               NamedColor{"forestgreen", 0x228b22},
                               NamedColor{"fuchsia", 0xff00ff},
                               NamedColor{"gainsboro", 0xdcdcdc},
                               NamedColor{"ghostwhite", 0xf8f8ff},
                               NamedColor{"gold", 0xffd700},
                               NamedColor{"goldenrod", 0xdaa520},
                               NamedColor{"gray", 0x808080},
                               NamedColor{"green", 0x008000},
                               NamedColor{"greenyellow", 0xadff2f},
                               NamedColor{"grey", 0x808080},
                               NamedColor{"honeydew", 0xf0fff0},
                               NamedColor{"hotpink", 0xff69b4},
                               NamedColor{"indianred", 0xcd5c5c},
                               NamedColor{"indigo", 0x4b0082},
                               NamedColor{"ivory", 0xfffff0},
                               NamedColor{"khaki", 0xf0e68c},
                               NamedColor{"lavender", 0xe6e6fa},
                               NamedColor{"lavenderblush", 0xfff0f5},
                               NamedColor{"lawngreen", 0x7cfc00},
                               NamedColor{"lemonchiffon", 0xfffacd},
                               NamedColor{"lightblue", 0xadd8e6},
                               NamedColor{"lightcoral", 0xf08080},
                               NamedColor{"lightcyan", 0xe0ffff},
                               NamedColor{"lightgoldenrodyellow", 0xfafad2},
                               NamedColor{"lightgray", 0xd3d3d3},
                               NamedColor{"lightgreen", 0x90ee90},
                               NamedColor{"lightgrey", 0xd3d3d3},
                               NamedColor{"lightpink", 0xffb6c1},
                               NamedColor{"lightsalmon", 0xffa07a},
                               NamedColor{"lightseagreen", 0x20b2aa},
                               NamedColor{"lightskyblue", 0x87cefa},
                               NamedColor{"lightslategray", 0x778899},
                               NamedColor{"lightslategrey", 0x778899},
                               NamedColor{"lightsteelblue", 0xb0c4de},
                               NamedColor{"lightyellow", 0xffffe0},
                               NamedColor{"lime", 0x00ff00},
                               NamedColor{"limegreen", 0x32cd32},
                               NamedColor{"linen", 0xfaf0e6},
                               NamedColor{"magenta", 0xff00ff},
                               NamedColor{"maroon", 0x800000},
                               NamedColor{"mediumaquamarine", 0x66cdaa},
                               NamedColor{"mediumblue", 0x0000cd},
                               NamedColor{"mediumorchid", 0xba55d3},
                               NamedColor{"mediumpurple", 0x9370db},
                               NamedColor{"mediumseagreen", 0x3cb371},
                               NamedColor{"mediumslateblue", 0x7b68ee},
                               NamedColor{"mediumspringgreen", 0x00fa9a},
                               NamedColor{"mediumturquoise", 0x48d1cc},
                               NamedColor{"mediumvioletred", 0xc71585},
                               NamedColor{"midnightblue", 0x191970},
                               NamedColor{"mintcream", 0xf5fffa},
                               NamedColor{"mistyrose", 0xffe4e1},
                               NamedColor{"moccasin", 0xffe4b5},
                               NamedColor{"navajowhite", 0xffdead},
                               NamedColor{"navy", 0x000080},
                               NamedColor{"oldlace", 0xfdf5e6},
                               NamedColor{"olive", 0x808000},
                               NamedColor{"olivedrab", 0x6b8e23},
                               NamedColor{"orange", 0xffa500},
                               NamedColor{"orangered", 0xff4500},
                               NamedColor{"orchid", 0xda70d6},
                               NamedColor{"palegoldenrod", 0xeee8aa},
                               NamedColor{"palegreen", 0x98fb98},
                               NamedColor{"paleturquoise", 0xafeeee},
                               NamedColor{"palevioletred", 0xdb7093},
                               NamedColor{"papayawhip", 0xffefd5},
                               NamedColor{"peachpuff", 0xffdab9},
                               NamedColor{"peru", 0xcd853f},
                               NamedColor{"pink", 0xffc0cb},
                               NamedColor{"plum", 0xdda0dd},
                               NamedColor{"powderblue", 0xb0e0e6},
                               NamedColor{"purple", 0x800080},
                               NamedColor{"rebeccapurple", 0x663399},
                               NamedColor{"red", 0xff0000},
                               NamedColor{"rosybrown", 0xbc8f8f},
                               NamedColor{"royalblue", 0x4169e1},
                               NamedColor{"saddlebrown", 0x8b4513},
                               NamedColor{"salmon", 0xfa8072},
                               NamedColor{"sandybrown", 0xf4a460},
                               NamedColor{"seagreen", 0x2e8b57},
                               NamedColor{"seashell", 0xfff5ee},
                               NamedColor{"sienna", 0xa0522d},
                               NamedColor{"silver", 0xc0c0c0},
                               NamedColor{"skyblue", 0x87ceeb},
                               NamedColor{"slateblue", 0x6a5acd},
                               NamedColor{"slategray", 0x708090},
                               NamedColor{"slategrey", 0x708090},
                               NamedColor{"snow", 0xfffafa},
                               NamedColor{"springgreen", 0x00ff7f},
                               NamedColor{"steelblue", 0x4682b4},
                               NamedColor{"tan", 0xd2b48c},
                               NamedColor{"teal", 0x008080},
                               NamedColor{"thistle", 0xd8bfd8},
                               NamedColor{"tomato", 0xff6347},
                               NamedColor{"turquoise", 0x40e0d0},
                               NamedColor{"violet", 0xee82ee},
                               NamedColor{"wheat", 0xf5deb3},
                               NamedColor{"white", 0xffffff},
                               NamedColor{"whitesmoke", 0xf5f5f5},
                               NamedColor{"yellow", 0xffff00},
                               NamedColor{"yellowgreen", 0x9acd32}};

// Catches a row lost or added by mistake. It doesn't check the order, which the binary search in
// named depends on.
static_assert(kNamed.size() == 148);

// Unpacks 0xrrggbb and scales each byte to 0..1: 0xff8c00 gives 255/255 = 1, 140/255 = 0.549 and
// 0.
Color fromRGB(unsigned rgb, double alpha = 1) {
  return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0, alpha};
}

std::optional<Color> named(std::string_view name) {
  // Handled apart because the table holds only opaque colours, and this one needs alpha 0.
  if (name == "transparent") return Color{0, 0, 0, 0};
  auto it =
      std::lower_bound(kNamed.begin(), kNamed.end(), name,
                       [](const NamedColor& n, std::string_view key) { return n.name < key; });
  // lower_bound gives the first name not less than the key, which needn't be the key itself:
  // "bluish" lands on "brown", so equality must still be checked. A key after "yellowgreen" lands
  // on end().
  if (it == kNamed.end() || it->name != name) return std::nullopt;
  return fromRGB(it->rgb);
}

// Upper-case digits give -1 like any other bad character; parseColor has lower-cased the text by
// now.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// #rgb, #rgba, #rrggbb, #rrggbbaa.
std::optional<Color> hex(std::string_view h) {
  std::array<int, 8> d{};
  // The length alone decides the form, so it is checked first; this also keeps the loop within the
  // eight slots of d.
  if (h.size() != 3 && h.size() != 4 && h.size() != 6 && h.size() != 8) return std::nullopt;
  for (size_t i = 0; i < h.size(); ++i) {
    d[i] = hexDigit(h[i]);
    if (d[i] < 0) return std::nullopt;
  }
  // A single digit stands for itself doubled, and 17 * d equals 16 * d + d: "#f80" reads as ff,
  // 88, 00, giving 1, 136/255 = 0.533 and 0.
  auto one = [&](int i) { return (d[i] * 17) / 255.0; };
  // Here i is the position of the high digit, hence the steps of two below: "8c" is 8 * 16 + 12 =
  // 140.
  auto two = [&](int i) { return (d[i] * 16 + d[i + 1]) / 255.0; };
  // The alpha digits are read only when the length includes them; otherwise the colour is opaque.
  if (h.size() <= 4) return Color{one(0), one(1), one(2), h.size() == 4 ? one(3) : 1};
  return Color{two(0), two(2), two(4), h.size() == 8 ? two(6) : 1};
}

// One argument of a colour function: a number with its unit ("", "%",
// "deg", ...); "none" counts as zero.
struct Argument {
  // The defaults are what "none" yields: a zero without unit, which hue, percentage, channel and
  // alpha alike accept.
  double value = 0;
  std::string unit;
};

// Splits a number from the unit behind it: "120deg" gives 120 and "deg", "50%" gives 50 and "%".
// The unit isn't checked here, because which ones fit depends on the argument's position. Text
// that doesn't start with a number gives nullopt.
std::optional<Argument> argument(std::string_view text) {
  if (text == "none") return Argument{};
  // from_chars doesn't accept a leading "+", which CSS allows, so it is stepped over.
  const size_t skip = !text.empty() && text[0] == '+' ? 1 : 0;
  double v = 0;
  auto [end, ec] = std::from_chars(text.data() + skip, text.data() + text.size(), v);
  // from_chars also reads "inf" and "nan"; these must not reach the arithmetic, where clamping
  // wouldn't turn a NaN into a valid channel.
  if (ec != std::errc() || !std::isfinite(v)) return std::nullopt;
  // The offset is measured from the start of text, not from the skipped sign, so the unit begins
  // right after the number in both cases.
  return Argument{v, std::string(text.substr(static_cast<size_t>(end - text.data())))};
}

// The arguments of "f(a, b, c[, d])" or "f(a b c[ / d])", alpha last.
std::optional<std::vector<Argument>> arguments(std::string_view inside) {
  std::vector<std::string> parts;
  // A single comma anywhere selects the comma form, so the two can't be mixed: "1, 2 3" fails
  // because its second piece holds two words.
  if (inside.find(',') != std::string_view::npos) {
    for (size_t start = 0;;) {
      const size_t comma = inside.find(',', start);
      // When no comma is left, npos serves as the length and takes the rest of the text.
      auto words =
          splitValue(inside.substr(start, comma == std::string_view::npos ? comma : comma - start));
      if (words.size() != 1) return std::nullopt;
      parts.push_back(std::move(words[0]));
      if (comma == std::string_view::npos) break;
      start = comma + 1;
    }
    // In the comma form alpha is simply a fourth piece, so both counts are accepted.
    if (parts.size() != 3 && parts.size() != 4) return std::nullopt;
  } else {
    const size_t slash = inside.find('/');
    // Without a slash, npos makes this the whole text. With "255 0 0 / 50%", the three channels
    // come from the left and the alpha from the right of the slash.
    parts = splitValue(inside.substr(0, slash));
    // Exactly three, as alpha may only follow a slash here. Both branches therefore leave three or
    // four parts, which lets rgb and hsl index the first three without checking.
    if (parts.size() != 3) return std::nullopt;
    if (slash != std::string_view::npos) {
      auto a = splitValue(inside.substr(slash + 1));
      if (a.size() != 1) return std::nullopt;
      parts.push_back(std::move(a[0]));
    }
  }
  std::vector<Argument> out;
  for (const auto& p : parts) {
    auto a = argument(p);
    if (!a) return std::nullopt;
    out.push_back(*a);
  }
  return out;
}

double unit01(double v) { return std::clamp(v, 0.0, 1.0); }

// A missing alpha means opaque. "50%" and "0.5" both give 0.5, and values out of range are
// clamped, so "2" gives 1. Any other unit is an error, kept apart from a missing alpha by nullopt.
std::optional<double> alpha(const std::vector<Argument>& args) {
  if (args.size() < 4) return 1.0;
  const Argument& a = args[3];
  if (a.unit == "%") return unit01(a.value / 100);
  if (a.unit.empty()) return unit01(a.value);
  return std::nullopt;
}

// Percentages are taken of 100 and plain numbers of 255, each argument by its own unit. Values out
// of range are clamped, not refused: "300" gives 1 and "-20" gives 0. A unit such as "deg" rejects
// the whole colour.
std::optional<Color> rgb(const std::vector<Argument>& args) {
  double c[3];
  for (int i = 0; i < 3; ++i) {
    if (args[i].unit == "%")
      c[i] = unit01(args[i].value / 100);
    else if (args[i].unit.empty())
      c[i] = unit01(args[i].value / 255);
    else
      return std::nullopt;
  }
  auto a = alpha(args);
  if (!a) return std::nullopt;
  return Color{c[0], c[1], c[2], *a};
}

// Converts to degrees without bringing the angle into one turn; hsl does that. "0.5turn" gives 180
// and "200grad" gives 200 * 0.9 = 180.
std::optional<double> hueDegrees(const Argument& h) {
  constexpr double kPi = 3.14159265358979323846;
  if (h.unit.empty() || h.unit == "deg") return h.value;
  if (h.unit == "grad") return h.value * 0.9;
  if (h.unit == "rad") return h.value * 180 / kPi;
  if (h.unit == "turn") return h.value * 360;
  return std::nullopt;
}

// Saturation and lightness: percentages, or plain numbers on the same scale.
std::optional<double> percent(const Argument& a) {
  // "50%" and "50" both give 0.5; values beyond 0..100 are clamped.
  if (a.unit == "%" || a.unit.empty()) return unit01(a.value / 100);
  return std::nullopt;
}

std::optional<Color> hsl(const std::vector<Argument>& args) {
  auto h = hueDegrees(args[0]);
  auto s = percent(args[1]);
  auto l = percent(args[2]);
  auto a = alpha(args);
  // Must come before the optionals are dereferenced below.
  if (!h || !s || !l || !a) return std::nullopt;
  // fmod keeps the sign of its first argument, so one call isn't enough for negative angles: -30
  // stays -30, adding 360 gives 330, and the outer fmod brings sums of 360 or more back below 360.
  const double hue = std::fmod(std::fmod(*h, 360) + 360, 360);
  // The conversion of CSS Color: each channel from its place on the hue circle.
  auto channel = [&](double n) {
    // k is the channel's place on a circle of twelve steps of 30 degrees, and n its offset: 0 for
    // red, 8 for green, 4 for blue. For hsl(120, 100%, 50%), hue / 30 is 4 and amount 0.5. Red has
    // k = 4, so the inner min is 1 and the result 0.5 - 0.5 = 0. Green has k = 0, so -3 is raised
    // to -1 and the result is 0.5 + 0.5 = 1. Blue has k = 8 and gives 0.
    const double k = std::fmod(n + hue / 30, 12);
    // Largest at half lightness and zero at both ends, so black and white come out the same for
    // any hue or saturation.
    const double amount = *s * std::min(*l, 1 - *l);
    return *l - amount * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
  };
  return Color{unit01(channel(0)), unit01(channel(8)), unit01(channel(4)), *a};
}

std::optional<Color> function(std::string_view text) {
  const size_t open = text.find('(');
  // The closing parenthesis must be the last character. With it there, the text holds at least two
  // characters from open on, so the length passed to substr below can't wrap around.
  if (open == std::string_view::npos || text.back() != ')') return std::nullopt;
  const std::string_view name = text.substr(0, open);
  auto args = arguments(text.substr(open + 1, text.size() - open - 2));
  if (!args) return std::nullopt;
  // The names with and without "a" are equivalent: each takes three or four arguments. The name
  // must touch the parenthesis, as it is compared without trimming.
  if (name == "rgb" || name == "rgba") return rgb(*args);
  if (name == "hsl" || name == "hsla") return hsl(*args);
  return std::nullopt;
}

}  // namespace

std::optional<Color> parseColor(std::string_view raw) {
  // The readers get views into this local string; none of those views leaves the function, since a
  // Color holds only numbers.
  const std::string text = lower(trim(raw));
  if (text.empty()) return std::nullopt;
  if (text[0] == '#') return hex(std::string_view(text).substr(1));
  // Tested before the names, so text with a parenthesis is never looked up in the table.
  if (text.find('(') != std::string::npos) return function(text);
  return named(text);
}

}  // namespace pdf::layout::css
