#include "backends/cloud/update_answer.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace featherfield {
namespace {

// A database keeps neither a null nor an empty object, so an answer may leave either out.
bool IsAbsent(const Json& value) {
  const Json::Members* members = value.AsObject();
  if (!members) return value.IsNull();
  return std::ranges::all_of(*members, [](const auto& member) { return IsAbsent(member.second); });
}

std::optional<double> AsNumber(const Json& value) {
  if (const auto* whole = std::get_if<std::int64_t>(&value.value()))
    return static_cast<double>(*whole);
  if (const auto* real = std::get_if<double>(&value.value())) return *real;
  return std::nullopt;
}

// A server that keeps numbers as doubles answers 1 for 1.0, and rounds a long beyond 2^53.
bool Same(const Json& sent, const Json& answered) {
  if (IsAbsent(sent) || IsAbsent(answered)) return IsAbsent(sent) && IsAbsent(answered);
  const Json::Members* sentMembers = sent.AsObject();
  const Json::Members* answeredMembers = answered.AsObject();
  if (sentMembers && answeredMembers) {
    return std::ranges::all_of(
               *sentMembers,
               [&](const auto& member) { return Same(member.second, answered[member.first]); }) &&
           std::ranges::all_of(*answeredMembers, [&](const auto& member) {
             return sentMembers->contains(member.first) || IsAbsent(member.second);
           });
  }
  const std::optional<double> sentNumber = AsNumber(sent);
  const std::optional<double> answeredNumber = AsNumber(answered);
  if (sentNumber && answeredNumber) return *sentNumber == *answeredNumber;
  return sent == answered;
}

// Every value that the answer holds at the path, splitting it into keys at any of its slashes.
void Collect(const Json& answer, std::string_view path, std::vector<const Json*>& found) {
  const Json::Members* members = answer.AsObject();
  if (!members) return;
  for (std::size_t slash = path.find('/');; slash = path.find('/', slash + 1)) {
    const auto member = members->find(path.substr(0, slash));
    if (member != members->end() && slash == std::string_view::npos) {
      found.push_back(&member->second);
    } else if (member != members->end()) {
      Collect(member->second, path.substr(slash + 1), found);
    }
    if (slash == std::string_view::npos) return;
  }
}

}  // namespace

bool AnswerShowsChanges(const Json& answer, const CloudChanges& changes) {
  return std::ranges::all_of(changes, [&](const auto& change) {
    std::vector<const Json*> found;
    Collect(answer, change.first, found);
    if (found.empty()) return IsAbsent(change.second);
    return std::ranges::all_of(found, [&](const Json* held) { return Same(change.second, *held); });
  });
}

}  // namespace featherfield
