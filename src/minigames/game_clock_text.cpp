/*
 * Formats seconds as minutes and seconds, or with one decimal.
 */
#include "minigames/game_clock_text.h"

#include <algorithm>
#include <cmath>

namespace featherfield {
namespace {

std::string TwoDigits(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

}  // namespace

std::string CoolDownText(int seconds) {
  seconds = std::max(seconds, 0);
  return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

std::string TenthsText(float seconds) {
  // Rounds before splitting, so 59.96 becomes 600 tenths and shows as 60.0.
  const long tenths = std::max(std::lround(seconds * 10), 0L);
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

}  // namespace featherfield
