#pragma once

#include <string>

#include "core/game_component.h"
#include "progression/attendance/attendance_rules.h"

namespace featherfield {

// Pays diamonds for coming back. A check is due 20 hours after the last, and runs by itself unless
// the player would rather tap for it.
class Attendance : public GameComponent {
 public:
  // Once the background sets have been applied: one of them adds to every check.
  void AttendanceCheck_Start();

 private:
  void Update() override { AttendanceCheck_Update(); }
  void AttendanceCheck_Update();
  Routine AttendanceCheck_Check();
  void CheckIfAutomatic();
  void SetDueDate(std::string date);
  AttendanceStanding Standing() const;
  std::chrono::local_seconds Now() const;

  std::string AttendanceCheck_saveDateTime{kAttendanceDueNow};
};

}  // namespace featherfield
