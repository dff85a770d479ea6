/*
 * Holds the arithmetic of the attendance check, with no state of its own: what a number of checks
 * amounts to, what a day pays, and how the due date is written, read and counted down. The date
 * text is a fixed pattern that the writer pads to and the reader insists on, so what is written in
 * years of four digits can be read back.
 */
#include "progression/attendance/attendance_rules.h"

#include <algorithm>

namespace featherfield {
namespace {

namespace chrono = std::chrono;

// Reached after 750 checks.
constexpr int kTopLevel = 50;
constexpr int kDaysPerRow = 6;  // The last of each pays more.
constexpr std::string_view kPattern = "0000-00-00-00-00";

// The remainder, from 1 to `period`.
int PlaceIn(int period, int checks) { return (checks - 1) % period + 1; }

std::string Padded(long long number, std::size_t digits) {
  const std::string text = std::to_string(number);
  // The minimum keeps the unsigned subtraction from wrapping when the number is longer than asked
  // for; such a number stays whole.
  return std::string(digits - std::min(digits, text.size()), '0') + text;
}

bool FitsPattern(char letter, char expected) {
  return expected == '0' ? letter >= '0' && letter <= '9' : letter == expected;
}

}  // namespace

// A count of 31 gives day 1 of the second round, level 2 and 1 experience. Zero or less gives all
// zeros, which keeps the remainder away from negative numbers.
AttendanceStanding StandingAfter(int checks) {
  if (checks <= 0) return {};
  const int level = std::min(checks / kChecksPerLevel, kTopLevel);
  return {.day = PlaceIn(kAttendanceDays, checks),
          .level = level,
          .exp = level == kTopLevel ? 0 : PlaceIn(kChecksPerLevel, checks)};
}

// Days 1 to 5 pay 100 and day 6 pays 200; days 7 to 11 pay 200 and day 12 pays 400, up to 1000 on
// day 30. A level adds a tenth of the base, so day 12 at level 3 pays 520. The bases are multiples
// of 100, so the tenth is exact.
int AttendanceReward(int day, int level) {
  const int rows = day / kDaysPerRow;
  const int base = day % kDaysPerRow == 0 ? rows * 200 : rows * 100 + 100;
  return base + level * (base / 10);
}

// Dropping the seconds can bring a due date forward by up to 59 of them: 14:04:30 is read back as
// 14:04:00.
std::string AttendanceDateText(chrono::local_seconds time) {
  const auto midnight = chrono::floor<chrono::days>(time);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss clock(time - midnight);
  return Padded(static_cast<int>(date.year()), 4) + "-" +
         Padded(static_cast<unsigned>(date.month()), 2) + "-" +
         Padded(static_cast<unsigned>(date.day()), 2) + "-" + Padded(clock.hours().count(), 2) +
         "-" + Padded(clock.minutes().count(), 2);
}

std::optional<chrono::local_seconds> ParseAttendanceDate(std::string_view text) {
  // Also fails on a different length, so the fields below lie within the text and hold digits
  // alone, which the number conversion needs.
  if (!std::ranges::equal(text, kPattern, FitsPattern)) return std::nullopt;
  const auto field = [text](std::size_t start, std::size_t digits) {
    return std::stoi(std::string(text.substr(start, digits)));
  };
  const chrono::year_month_day date = chrono::year(field(0, 4)) / field(5, 2) / field(8, 2);
  const chrono::hours hour(field(11, 2));
  const chrono::minutes minute(field(14, 2));
  // The pattern lets through a 30 February or an hour of 24, which are refused here.
  if (!date.ok() || hour >= chrono::days(1) || minute >= chrono::hours(1)) return std::nullopt;
  return chrono::local_days(date) + hour + minute;
}

std::string AttendanceCountdown(std::string_view dueDate, chrono::local_seconds now) {
  const auto due = ParseAttendanceDate(dueDate);
  if (!due) return "00:00:00";
  // A date in the past counts as 0 left. Whole days are dropped: 25 hours would show as 1:00:00.
  const chrono::hh_mm_ss left(std::max(*due - now, chrono::seconds(0)) % chrono::days(1));
  // Minutes and seconds keep two digits, as on any clock, so the line does not jitter as it runs.
  const auto twoDigits = [](auto count) { return (count < 10 ? "0" : "") + std::to_string(count); };
  return std::to_string(left.hours().count()) + ":" + twoDigits(left.minutes().count()) + ":" +
         twoDigits(left.seconds().count());
}

}  // namespace featherfield
