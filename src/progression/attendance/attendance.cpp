/*
 * Runs the attendance check: it waits for the due date, pays the reward and gets the popup opened.
 * The store holds either a date or the due marker, and a member mirrors it so that the test in
 * each update needs no read. Once the date has passed, the marker replaces it. The check then runs
 * at once in automatic mode, or waits for a request over the bus.
 */
#include "progression/attendance/attendance.h"

#include <algorithm>
#include <utility>

#include "core/hub/prefs.h"
#include "core/numbers/saturating.h"
#include "platform/services/clock.h"
#include "progression/progression_keys.h"

namespace featherfield {
namespace {

constexpr std::chrono::hours kBetweenChecks{20};

}  // namespace

void Attendance::AttendanceCheck_Start() {
  AttendanceCheck_saveDateTime = store().Get(kAttendanceDue);
  bus().Basic_SetEvent<PREFS___ATTENDANCE_CHECK__GET_SAVE_DATE_TIME>(
      *this, [this] { return AttendanceCheck_saveDateTime; });
  // Cells count from 0, days from 1.
  bus().Basic_SetEvent<PREFS___ATTENDANCE_CHECK__GET_REWARD>(
      *this, [this](int index) { return AttendanceReward(index + 1, Standing().level); });
  bus().Basic_SetEvent<PREFS___ATTENDANCE_CHECK__GET_LEVEL>(*this,
                                                            [this] { return Standing().level; });
  bus().Basic_SetEvent<PREFS___ATTENDANCE_CHECK__GET_EXP>(*this, [this] { return Standing().exp; });
  bus().Basic_SetEvent<PREFS___ATTENDANCE_CHECK__CHECK>(
      *this, [this] { StartRoutine(AttendanceCheck_Check()); });

  // Also the due test, so that whoever waits for the popup to close finds it open already.
  CheckIfAutomatic();
  // A stored marker was dealt with above and makes this return at once. It is a stored date that
  // ran out in the meantime that needs this call.
  AttendanceCheck_Update();
}

// A date that cannot be read counts as due.
void Attendance::AttendanceCheck_Update() {
  if (AttendanceCheck_saveDateTime == kAttendanceDueNow) return;
  const auto due = ParseAttendanceDate(AttendanceCheck_saveDateTime);
  if (due && *due >= Now()) return;
  SetDueDate(std::string(kAttendanceDueNow));
  CheckIfAutomatic();
}

void Attendance::CheckIfAutomatic() {
  if (store().Get(kAttendanceAutomatic)) StartRoutine(AttendanceCheck_Check());
}

Routine Attendance::AttendanceCheck_Check() {
  if (store().Get(kAttendanceDue) != kAttendanceDueNow) co_return;
  // The new date goes in before the payment and the wait, so a further request, such as the one
  // the popup makes as it opens, stops at the test above and pays nothing.
  SetDueDate(AttendanceDateText(Now() + kBetweenChecks));
  store().Set(kAttendanceCount, SaturatingAdd(std::max(store().Get(kAttendanceCount), 0), 1));
  // Read after the count has gone up, so the first check is paid as day 1, not day 0.
  const AttendanceStanding standing = Standing();
  PF().CountPlus(kDiamonds, SaturatingAdd(AttendanceReward(standing.day, standing.level),
                                          PF().AttendanceCheck_diaPlus));

  // The popup cannot open during the season-2 tutorial.
  while (!bus().Basic_GetEvent<PANELS___ATTENDANCE_CHECK__ON>() ||
         !bus().Basic_GetEvent<PANELS___ATTENDANCE_CHECK__VALUE_IS_ON>().value_or(true)) {
    // Only the opening is tried again; the diamonds are already paid.
    co_await Seconds(1);
  }
}

// Keeps the store and its mirror equal. The date is stored first because the move empties it.
void Attendance::SetDueDate(std::string date) {
  store().Set(kAttendanceDue, date);
  AttendanceCheck_saveDateTime = std::move(date);
}

AttendanceStanding Attendance::Standing() const {
  return StandingAfter(store().Get(kAttendanceCount));
}

std::chrono::local_seconds Attendance::Now() const {
  return runtime().services().clock.LocalTime();
}

}  // namespace featherfield
