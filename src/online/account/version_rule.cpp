#include "online/account/version_rule.h"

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

bool VersionCompare(std::string_view serverVersion, std::string_view appVersion) {
  const std::vector<int> server = Components(serverVersion);
  const std::vector<int> app = Components(appVersion);
  if (server.empty() || server[0] == kRefuseAll) return false;
  if (server[0] == kAcceptAll) return true;
  if (app.size() < server.size()) return false;
  for (std::size_t i = 0; i < server.size(); ++i) {
    if (i != 1 && server[i] > app[i]) return false;
  }
  return true;
}

}  // namespace featherfield
