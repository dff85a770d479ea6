#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/base/color.h"
#include "platform/base/geometry.h"

namespace featherfield {

using SaveValue = std::variant<int, std::int64_t, float, bool, std::string, Vec2, Color>;

// A key's name, held in place so that keys are constants and making one allocates nothing.
class KeyName {
 public:
  constexpr KeyName(const char* text) { Append(text); }

  // What does not fit is cut off; the game's longest name is half the room.
  constexpr KeyName& Append(std::string_view text) {
    const std::size_t count = std::min(text.size(), letters_.size() - size_);
    std::copy_n(text.begin(), count, letters_.begin() + size_);
    size_ += count;
    return *this;
  }
  constexpr operator std::string_view() const { return {letters_.data(), size_}; }

 private:
  std::array<char, 80> letters_{};
  std::size_t size_ = 0;
};

template <typename T>
using SaveFallback = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;

// One stored value: its name, its type and what it reads as when absent or of another type.
template <typename T>
struct SaveKey {
  KeyName name;
  SaveFallback<T> fallback{};
};

// Keys that differ by a number or a word between a prefix and a suffix: "DOVE" 7 "POS".
template <typename T>
struct SaveKeyFamily {
  const char* prefix;
  SaveFallback<T> fallback{};
  const char* suffix = "";

  constexpr SaveKey<T> operator()(std::string_view member) const {
    return {KeyName(prefix).Append(member).Append(suffix), fallback};
  }
  SaveKey<T> operator()(int member) const { return (*this)(std::to_string(member)); }
};

}  // namespace featherfield
