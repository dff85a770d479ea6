#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/base/string_map.h"

namespace featherfield {

// The shipped settings.json with the data folder's laid over it. A nested value is named by its
// path with dots ("cloud.url"); numbers and booleans are held as JSON writes them.
class Settings {
 public:
  Settings() = default;
  explicit Settings(StringMap<std::string> values) : values_(std::move(values)) {}

  std::string Text(std::string_view path, std::string_view fallback = "") const {
    const auto found = values_.find(path);
    return found == values_.end() ? std::string(fallback) : found->second;
  }
  bool Flag(std::string_view path, bool fallback) const {
    return Text(path, fallback ? "true" : "false") == "true";
  }

 private:
  StringMap<std::string> values_;
};

}  // namespace featherfield
