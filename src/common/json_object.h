#pragma once

// Writes a JSON object one field at a time. nlohmann's brace form builds a
// two-element array for every field and then moves it apart; on records of
// hundreds of cells (a month grid, a year) that was most of a bound call.

#include <utility>

#include <nlohmann/json.hpp>

namespace tamrivo::json {

class ObjectWriter {
 public:
  explicit ObjectWriter(nlohmann::json& j)
      : fields_((j = nlohmann::json::object()).get_ref<nlohmann::json::object_t&>()) {}

  template <class T>
  ObjectWriter& add(const char* key, T&& value) {
    fields_.emplace(key, std::forward<T>(value));
    return *this;
  }

 private:
  nlohmann::json::object_t& fields_;
};

}  // namespace tamrivo::json
