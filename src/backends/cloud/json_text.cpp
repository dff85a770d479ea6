/*
 * Converts JSON text to the game's Json and back by way of the library's tree, with one recursive
 * function for each direction. A value refused at any depth makes the whole parse answer nothing.
 */
#include "backends/cloud/json_text.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>

namespace featherfield {
namespace {

constexpr int kDeepest = 32;

std::optional<Json> FromLibrary(const nlohmann::json& value, int depth) {
  // The outermost value has depth 0, so a value inside 32 containers passes and one inside 33 is
  // refused.
  if (depth > kDeepest) return std::nullopt;
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number()) {
    // An unsigned value such as 9223372036854775808 is one too large for int64_t, so it is kept as
    // a double.
    const bool tooLarge = value.is_number_unsigned() &&
                          value.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max();
    if (value.is_number_float() || tooLarge) return value.get<double>();
    return value.get<std::int64_t>();
  }
  if (value.is_null()) return Json();

  Json::Members members;
  // For an array the keys are the indexes: ["a", null, "b"] becomes {"0": "a", "2": "b"}.
  for (const auto& item : value.items()) {
    std::optional<Json> member = FromLibrary(item.value(), depth + 1);
    if (!member) return std::nullopt;
    // A server answers with an array where the keys are numbers, and fills the gaps with null.
    if (!member->IsNull() || value.is_object()) members.emplace(item.key(), std::move(*member));
  }
  return members;
}

nlohmann::json ToLibrary(const Json& value) {
  return std::visit(
      []<typename T>(const T& held) -> nlohmann::json {
        if constexpr (std::is_same_v<T, std::monostate>) {
          return nullptr;
        } else if constexpr (std::is_same_v<T, Json::Members>) {
          // Made an object explicitly, because a default library value is null and empty members
          // would be written as that.
          nlohmann::json object = nlohmann::json::object();
          for (const auto& [key, member] : held) object[key] = ToLibrary(member);
          return object;
        } else {
          return held;
        }
      },
      value.value());
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
  const auto parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  return parsed.is_discarded() ? std::nullopt : FromLibrary(parsed, 0);
}

std::string JsonText(const Json& value) {
  // Without the replace handler, dump throws on invalid UTF-8.
  return ToLibrary(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace featherfield
