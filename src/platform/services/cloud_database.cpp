/*
 * Checks and escapes database keys, both by the one rule in IsForbidden.
 */
#include "platform/services/cloud_database.h"

#include <algorithm>

namespace featherfield {
namespace {

constexpr std::size_t kLongestKey = 768;

// The byte must be unsigned: as a negative char, every byte of a multi-byte UTF-8 character would
// count as below 0x20.
bool IsForbidden(unsigned char letter) {
  return letter < 0x20 || letter == 0x7F ||
         std::string_view(".$#[]/").find(static_cast<char>(letter)) != std::string_view::npos;
}

}  // namespace

bool IsCloudKey(std::string_view key) {
  return !key.empty() && key.size() <= kLongestKey && std::ranges::none_of(key, IsForbidden);
}

std::string EscapeCloudKey(std::string_view text) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string key;
  for (const unsigned char letter : text) {
    if (IsForbidden(letter)) {
      // A slash is 47, which is 2 * 16 + 15, so it becomes "%2F".
      key += {'%', kHex[letter / 16], kHex[letter % 16]};
    } else {
      key += static_cast<char>(letter);
    }
  }
  return key;
}

}  // namespace featherfield
