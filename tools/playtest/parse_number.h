/*
 * Turns text into a number strictly: trailing characters, an empty text and a value outside the
 * bounds each throw with the text quoted.
 */
#pragma once

#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace featherfield {

// The whole text as a number within the bounds. Throws std::invalid_argument for anything else.
template <typename T>
T ParseNumber(std::string_view text, T low = std::numeric_limits<T>::lowest(),
              T high = std::numeric_limits<T>::max()) {
  T value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  const std::string quoted = "'" + std::string(text) + "'";
  // "12px" parses as 12 but stops before the "p", so it fails here.
  if (error == std::errc::invalid_argument || stop != end) {
    throw std::invalid_argument(quoted + " is not a number of the right kind");
  }
  // Written as a negation so that NaN, which compares false with both bounds, is refused too.
  if (error != std::errc() || !(value >= low && value <= high)) {
    throw std::invalid_argument(quoted + " is out of range");
  }
  return value;
}

}  // namespace featherfield
