#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "common/error_codes.h"
#include "common/result.h"

namespace tamrivo::json {

// Compact JSON text for the page, the tools and the logs. Invalid UTF-8 in a
// text (from an old database or a folder name, say) becomes U+FFFD instead of
// failing the whole answer.
inline std::string dumpText(const nlohmann::json& j) {
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// No request of ours nests deeper than a few levels; far deeper ones are refused
// before a tree is built, since copying or printing one recurses per level.
inline constexpr std::size_t kMaxRequestDepth = 64;

namespace detail {

// A SAX pass that builds nothing and stops at the first level past the limit.
class DepthCheck : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit DepthCheck(std::size_t limit) : limit_(limit) {}
  bool tooDeep() const { return tooDeep_; }

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool key(string_t&) override { return true; }
  bool start_object(std::size_t) override { return enter(); }
  bool end_object() override { return leave(); }
  bool start_array(std::size_t) override { return enter(); }
  bool end_array() override { return leave(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  bool enter() {
    if (++depth_ <= limit_) return true;
    tooDeep_ = true;
    return false;
  }
  bool leave() {
    --depth_;
    return true;
  }
  std::size_t limit_;
  std::size_t depth_ = 0;
  bool tooDeep_ = false;
};

}  // namespace detail

// A request's JSON text as a value; not JSON, or nested deeper than
// `maxDepth` lists and objects, is the failure a transport sends back.
[[nodiscard]] inline Result<nlohmann::json> parseRequest(std::string_view text,
                                                         std::size_t maxDepth = kMaxRequestDepth) {
  detail::DepthCheck check(maxDepth);
  bool wellFormed = nlohmann::json::sax_parse(text, &check, nlohmann::json::input_format_t::json,
                                              /*strict=*/true, /*ignore_comments=*/false);
  if (check.tooDeep()) return Fail("invalid request: nested too deeply", codes::kBadRequest);
  if (!wellFormed) return Fail("invalid request: not JSON", codes::kBadRequest);
  return nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
}

}  // namespace tamrivo::json
