/*
 * Converts single values between the save's typed variant and JSON, using decimal text as the
 * common form. On the way in, FromCloud gets the text from ValueText and parses it as the type
 * that `like` holds. Numbers that are read pass through ParseNumber, and input that doesn't fit
 * comes back as nullopt, never as an exception or a default.
 */
#include "online/cloud_values.h"

#include <array>
#include <charconv>
#include <cmath>
#include <type_traits>

namespace featherfield {
namespace {

// The fewest digits that read back as the same number, and never an exponent.
template <std::floating_point T>
std::string DecimalText(T number) {
  std::array<char, 400> text;  // The longest double takes 327.
  // to_chars writes no terminating zero, so the string ends at the pointer it returns.
  return {
      text.data(),
      std::to_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed).ptr};
}

template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text has to be the number: "12px", " 12" and "" are all refused.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // from_chars also accepts "inf" and "nan", which JSON has no number for.
  if (!std::isfinite(static_cast<double>(number))) return std::nullopt;
  return number;
}

std::optional<bool> ParseBoolean(std::string word) {
  for (char& letter : word) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

}  // namespace

std::optional<std::string> ValueText(const Json& value) {
  if (const auto* flag = std::get_if<bool>(&value.value())) return *flag ? "true" : "false";
  if (const auto* whole = std::get_if<std::int64_t>(&value.value())) return std::to_string(*whole);
  if (const auto* real = std::get_if<double>(&value.value())) return DecimalText(*real);
  if (const std::string* text = value.AsString()) return *text;
  return std::nullopt;
}

std::optional<Json> ToCloud(const SaveValue& value) {
  return std::visit(
      []<typename T>(const T& held) -> std::optional<Json> {
        // An infinite float turns into "inf" here, which ParseNumber refuses, so the caller gets
        // nullopt.
        if constexpr (std::is_same_v<T, float>) {
          // Through its text, 2.9f travels as 2.9 rather than as 2.9000000953674316.
          return ParseNumber<double>(DecimalText(held));
        } else if constexpr (std::is_constructible_v<Json, T>) {
          return Json(held);
        } else {
          return std::nullopt;
        }
      },
      value);
}

std::optional<SaveValue> FromCloud(const Json& value, const SaveValue& like) {
  const std::optional<std::string> text = ValueText(value);
  if (!text) return std::nullopt;
  // Only the type of `like` picks the branch; its value is ignored. For an int, 7.0 has the text
  // "7" and is read, while 7.5 stops at the point and is refused.
  return std::visit(
      [&text]<typename T>(const T&) -> std::optional<SaveValue> {
        if constexpr (std::is_same_v<T, bool>) {
          return ParseBoolean(*text);
        } else if constexpr (std::is_arithmetic_v<T>) {
          return ParseNumber<T>(*text);
        } else if constexpr (std::is_same_v<T, std::string>) {
          return *text;
        } else {
          return std::nullopt;
        }
      },
      like);
}

std::string Vector2ToArrayString(Vec2 position) {
  return DecimalText(position.x) + "," + DecimalText(position.y);
}

std::optional<Vec2> ArrayStringToVector2(std::string_view text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const std::string_view rest = text.substr(comma + 1);
  const std::optional<float> x = ParseNumber<float>(text.substr(0, comma));
  // With "1.5,2,9" the rest is "2,9" and y is 2. Without a second comma, find gives npos and
  // substr takes all of the rest.
  const std::optional<float> y = ParseNumber<float>(rest.substr(0, rest.find(',')));
  if (!x || !y) return std::nullopt;
  return Vec2{*x, *y};
}

std::optional<int> ParseDigits(std::string_view text) {
  // from_chars would take a leading minus, so it is ruled out first, even for "-0".
  return text.starts_with('-') ? std::nullopt : ParseNumber<int>(text);
}

}  // namespace featherfield
