#pragma once

#include <string>
#include <string_view>

#include "platform/base/string_map.h"

namespace featherfield {

// Both read a JSON object and throw FatalError, naming `fileName`, if it is malformed.

// Every member must be a string.
StringMap<std::string> ParseTerms(std::string_view text, const std::string& fileName);
// Nested members are named by their paths, with dots; what is not a string is kept as JSON.
StringMap<std::string> ParseNestedValues(std::string_view text, const std::string& fileName);

}  // namespace featherfield
