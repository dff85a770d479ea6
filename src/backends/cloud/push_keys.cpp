/*
 * Builds each key from a time and a tail, both remembered between calls so that the next key can
 * sort after the last.
 */
#include "backends/cloud/push_keys.h"

#include <string_view>

namespace featherfield {
namespace {

// In ASCII order.
constexpr std::string_view kDigits =
    "-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";
constexpr int kBitsPerDigit = 6;
constexpr int kTimeDigits = 8;

}  // namespace

std::string PushKeys::Next(std::chrono::milliseconds sinceEpoch) {
  if (sinceEpoch > latest_) {
    latest_ = sinceEpoch;
    for (unsigned& digit : tail_) digit = entropy_() % kDigits.size();
  } else {
    // Adds one with carry from the last digit: a tail ending in 5, 63 then ends in 6, 0.
    for (auto digit = tail_.rbegin(); digit != tail_.rend(); ++digit) {
      *digit = (*digit + 1) % kDigits.size();
      if (*digit != 0) break;
    }
  }

  std::string key;
  for (int place = kTimeDigits - 1; place >= 0; --place) {
    // The highest digit comes first, so text order follows time: 64 gives "------0-".
    key += kDigits[(latest_.count() >> (place * kBitsPerDigit)) % kDigits.size()];
  }
  for (const unsigned digit : tail_) key += kDigits[digit];
  return key;
}

}  // namespace featherfield
