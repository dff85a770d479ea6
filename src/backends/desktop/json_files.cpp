/*
 * Turns JSON text into flat maps of strings. Both readers parse through ParseObject, which reports
 * failures under the file's name; one then insists on strings, while the other flattens nested
 * objects.
 */
#include "backends/desktop/json_files.h"

#include <nlohmann/json.hpp>

#include "platform/base/log.h"

namespace featherfield {
namespace {

using nlohmann::json;

constexpr int kDeepestNesting = 32;

json ParseObject(std::string_view text, const std::string& fileName) try {
  json parsed = json::parse(text, [&](int depth, json::parse_event_t, json&) {
    // Checked during the parse, so a deeper file is given up before Flatten could recurse through
    // it. Depth 32 still passes.
    if (depth > kDeepestNesting) throw FatalError(fileName + " is nested too deeply");
    return true;
  });
  if (!parsed.is_object()) throw FatalError(fileName + " must hold a JSON object");
  return parsed;
} catch (const json::exception& error) {
  const std::string reason = error.what();  // Opens with the library's own "[code] ".
  // The text after the bracket begins with a space, so none follows the colon. Without a bracket,
  // npos + 1 is 0 and the whole reason is kept.
  throw FatalError(fileName + " is not valid JSON:" + reason.substr(reason.find(']') + 1));
}

// {"cloud": {"url": "x"}, "n": 5} gives "cloud.url" = "x" and "n" = "5". An empty object leaves no
// entry.
void Flatten(const json& object, const std::string& prefix, StringMap<std::string>& values) {
  for (const auto& [name, value] : object.items()) {
    if (value.is_object()) {
      Flatten(value, prefix + name + ".", values);
    } else {
      values[prefix + name] = value.is_string() ? value.get<std::string>() : value.dump();
    }
  }
}

}  // namespace

StringMap<std::string> ParseTerms(std::string_view text, const std::string& fileName) {
  const json object = ParseObject(text, fileName);
  StringMap<std::string> terms;
  for (const auto& [term, value] : object.items()) {
    if (!value.is_string()) throw FatalError(fileName + " has no text for \"" + term + "\"");
    terms.emplace(term, value.get<std::string>());
  }
  return terms;
}

StringMap<std::string> ParseNestedValues(std::string_view text, const std::string& fileName) {
  StringMap<std::string> values;
  Flatten(ParseObject(text, fileName), "", values);
  return values;
}

}  // namespace featherfield
