#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace featherfield {

inline constexpr int kAttendanceDays = 30;
inline constexpr int kChecksPerLevel = 15;
// Stored in place of a date while a check is due.
inline constexpr std::string_view kAttendanceDueNow = "NONE";

// Where that many checks have brought the player.
struct AttendanceStanding {
  int day;  // Of the cycle, from 1; 0 before the first check.
  int level;
  int exp;
};
AttendanceStanding StandingAfter(int checks);

// Diamonds, for a day from 1 to 30.
int AttendanceReward(int day, int level);

// "2025-05-14-18-04": to the minute, rounded down.
std::string AttendanceDateText(std::chrono::local_seconds time);
// Nothing for any other pattern, and for a day or a time that does not exist.
std::optional<std::chrono::local_seconds> ParseAttendanceDate(std::string_view text);

// "6:03:30", or "00:00:00" when `dueDate` is no date.
std::string AttendanceCountdown(std::string_view dueDate, std::chrono::local_seconds now);

}  // namespace featherfield
