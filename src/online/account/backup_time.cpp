/*
 * Splits a local time at midnight into a calendar date and a clock time, and prints both
 * zero-padded to a fixed layout.
 */
#include "online/account/backup_time.h"

#include <array>
#include <cstdio>

namespace featherfield {

std::string BackupTimeText(std::chrono::local_seconds time) {
  // floor rounds down even before 1970, so the time of day left over is never negative.
  const auto day = std::chrono::floor<std::chrono::days>(time);
  const std::chrono::year_month_day date(day);
  const std::chrono::hh_mm_ss clock(time - day);
  std::array<char, 64> text;
  std::snprintf(text.data(), text.size(), "%04d/%02u/%02u %02d:%02d:%02d",
                static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), static_cast<int>(clock.hours().count()),
                static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()));
  return text.data();
}

}  // namespace featherfield
