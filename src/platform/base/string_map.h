#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace featherfield {

struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const {
    return std::hash<std::string_view>{}(text);
  }
};

// A map that can be searched with a string_view, so a lookup allocates nothing.
template <typename T>
using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

}  // namespace featherfield
