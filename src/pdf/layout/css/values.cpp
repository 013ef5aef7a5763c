#include "pdf/layout/css/values.h"

#include <array>
#include <charconv>

#include "common/ascii.h"

namespace pdf::layout::css {

std::string trim(std::string_view t) {
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
  return std::string(t);
}

std::string lower(std::string_view t) { return tamrivo::asciiLower(t); }

std::vector<std::string> splitValue(std::string_view text) {
  std::vector<std::string> out;
  int depth = 0;
  std::string cur;
  for (char c : text) {
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (depth == 0 && std::isspace(static_cast<unsigned char>(c))) {
      if (!cur.empty()) out.push_back(std::move(cur));
      cur.clear();
      continue;
    }
    cur += c;
  }
  if (!cur.empty()) out.push_back(std::move(cur));
  return out;
}

namespace {

std::optional<double> parseNumber(std::string_view text, size_t& used) {
  // from_chars ignores the locale, unlike strtod.
  size_t skip = (!text.empty() && text[0] == '+') ? 1 : 0;
  double v = 0;
  auto [end, ec] = std::from_chars(text.data() + skip, text.data() + text.size(), v);
  if (ec != std::errc()) return std::nullopt;
  used = static_cast<size_t>(end - text.data());
  return v;
}

}  // namespace

std::optional<Length> parseLength(std::string_view raw) {
  std::string text = lower(trim(raw));
  if (text == "auto") return Length::autoLength();
  if (text == "none") return Length{Length::Unit::None, 0};
  size_t used = 0;
  auto v = parseNumber(text, used);
  if (!v) return std::nullopt;
  std::string_view unit = std::string_view(text).substr(used);
  if (unit.empty() || unit == "pt") return Length::pt(*v);
  if (unit == "px") return Length::pt(*v * kPxToPt);
  if (unit == "mm") return Length::pt(*v * kMmToPt);
  if (unit == "cm") return Length::pt(*v * kMmToPt * 10);
  if (unit == "in") return Length::pt(*v * 72);
  if (unit == "pc") return Length::pt(*v * 12);
  if (unit == "%") return Length{Length::Unit::Percent, *v};
  if (unit == "em") return Length{Length::Unit::Em, *v};
  if (unit == "rem") return Length{Length::Unit::Rem, *v};
  return std::nullopt;
}

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<Color> parseHex(std::string_view h) {
  std::array<int, 8> d{};
  for (size_t i = 0; i < h.size(); ++i) {
    d[i] = hexDigit(h[i]);
    if (d[i] < 0) return std::nullopt;
  }
  auto one = [&](int i) { return (d[i] * 17) / 255.0; };
  auto two = [&](int i) { return (d[i] * 16 + d[i + 1]) / 255.0; };
  switch (h.size()) {
    case 3: return Color{one(0), one(1), one(2), 1};
    case 4: return Color{one(0), one(1), one(2), one(3)};
    case 6: return Color{two(0), two(2), two(4), 1};
    case 8: return Color{two(0), two(2), two(4), two(6)};
    default: return std::nullopt;
  }
}

std::optional<Color> parseFunction(std::string_view text) {
  size_t open = text.find('(');
  size_t close = text.rfind(')');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) return std::nullopt;
  std::string args(text.substr(open + 1, close - open - 1));
  for (char& c : args) {
    if (c == ',' || c == '/') c = ' ';
  }
  auto parts = splitValue(args);
  if (parts.size() < 3) return std::nullopt;
  double channel[4] = {0, 0, 0, 1};
  for (size_t i = 0; i < parts.size() && i < 4; ++i) {
    size_t used = 0;
    auto v = parseNumber(parts[i], used);
    if (!v) return std::nullopt;
    bool percent = used < parts[i].size() && parts[i][used] == '%';
    channel[i] = i < 3 ? (percent ? *v / 100 : *v / 255) : (percent ? *v / 100 : *v);
  }
  return Color{channel[0], channel[1], channel[2], channel[3]};
}

struct NamedColor {
  std::string_view name;
  Color color;
};

constexpr std::array kNamed = {
    NamedColor{"transparent", {0, 0, 0, 0}}, NamedColor{"black", {0, 0, 0, 1}},
    NamedColor{"white", {1, 1, 1, 1}},       NamedColor{"red", {1, 0, 0, 1}},
    NamedColor{"green", {0, 128 / 255.0, 0, 1}}, NamedColor{"blue", {0, 0, 1, 1}},
    NamedColor{"gray", {128 / 255.0, 128 / 255.0, 128 / 255.0, 1}},
    NamedColor{"grey", {128 / 255.0, 128 / 255.0, 128 / 255.0, 1}},
    NamedColor{"silver", {192 / 255.0, 192 / 255.0, 192 / 255.0, 1}},
    NamedColor{"yellow", {1, 1, 0, 1}},      NamedColor{"orange", {1, 165 / 255.0, 0, 1}},
};

}  // namespace

std::optional<Color> parseColor(std::string_view raw) {
  std::string text = lower(trim(raw));
  if (text.empty()) return std::nullopt;
  if (text[0] == '#') return parseHex(std::string_view(text).substr(1));
  if (text.starts_with("rgb")) return parseFunction(text);
  for (const auto& n : kNamed) {
    if (n.name == text) return n.color;
  }
  return std::nullopt;
}

}  // namespace pdf::layout::css
