#include "online/account/version_rule.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace featherfield {
namespace {

constexpr int kRefuseAll = 999;
constexpr int kAcceptAll = 888;

// Empty unless the text is integers joined by dots.
std::vector<int> Components(std::string_view text) {
  std::vector<int> components;
  const char* const end = text.data() + text.size();
  for (const char* at = text.data();;) {
    const auto [after, error] = std::from_chars(at, end, components.emplace_back());
    if (error != std::errc() || (after != end && *after != '.')) return {};
    if (after == end) return components;
    at = after + 1;
  }
}

}  // namespace

bool IsVersionText(std::string_view text) { return !Components(text).empty(); }

bool VersionCompare(std::string_view serverVersion, std::string_view appVersion) {
  const std::vector<int> server = Components(serverVersion);
  const std::vector<int> app = Components(appVersion);
  if (server.empty() || server[0] == kRefuseAll) return false;
  if (server[0] == kAcceptAll) return true;
  if (app.empty()) return false;
  // In order, the first difference deciding; a missing component counts as 0. The second is never
  // compared, so that raising it asks nobody to update.
  for (std::size_t i = 0; i < std::max(server.size(), app.size()); ++i) {
    const int least = i < server.size() ? server[i] : 0;
    const int have = i < app.size() ? app[i] : 0;
    if (i != 1 && least != have) return have > least;
  }
  return true;
}

}  // namespace featherfield
