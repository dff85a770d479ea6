#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/json.h"
#include "platform/services/save_key.h"

// Single values on their way between the save and the cloud copy.

namespace featherfield {

// Writes to the store that have been checked and not yet made, in order.
using StagedWrites = std::vector<std::pair<std::string, SaveValue>>;

// Refuses a copy. The message is the path that is at fault and what is wrong with it.
class MalformedCopy : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A number's decimal text, a string's content or a boolean's word. Nothing for the other kinds.
std::optional<std::string> ValueText(const Json& value);

// Nothing for a float that is not finite, and for the types that no copy carries.
std::optional<Json> ToCloud(const SaveValue& value);
// Goes through the value's text, so 7 and "7" read the same. The answer has the type of `like`.
std::optional<SaveValue> FromCloud(const Json& value, const SaveValue& like);

// "1.25,-0.5". The reader ignores any further parts, and takes only finite numbers.
std::string Vector2ToArrayString(Vec2 position);
std::optional<Vec2> ArrayStringToVector2(std::string_view text);

// Digits and nothing else, within the range of an int.
std::optional<int> ParseDigits(std::string_view text);

}  // namespace featherfield
