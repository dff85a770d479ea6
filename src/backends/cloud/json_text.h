#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/json.h"

namespace featherfield {

// Nothing for a text that is not one whole JSON value, or that nests deeper than a database does.
std::optional<Json> ParseJson(std::string_view text);
// Bytes that are not UTF-8 become the replacement character.
std::string JsonText(const Json& value);

}  // namespace featherfield
