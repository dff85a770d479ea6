/*
 * Looks up members and writes nested ones by path, one level per call.
 */
#include "platform/base/json.h"

namespace featherfield {

const Json& Json::operator[](std::string_view key) const {
  // One shared null outlives every call, so lookups can be chained through missing keys.
  static const Json kNull;
  const Members* members = AsObject();
  if (!members) return kNull;
  const auto found = members->find(key);
  return found == members->end() ? kNull : found->second;
}

void Json::Put(std::string_view path, Json value) {
  if (path.empty()) {
    *this = std::move(value);
    return;
  }
  // A scalar in the way is discarded; an existing object keeps its other members.
  if (!AsObject()) value_.emplace<Members>();
  const std::size_t slash = path.find('/');
  Json& member = std::get<Members>(value_)[std::string(path.substr(0, slash))];
  member.Put(slash == std::string_view::npos ? "" : path.substr(slash + 1), std::move(value));
}

bool Json::operator==(const Json& other) const { return value_ == other.value_; }

}  // namespace featherfield
