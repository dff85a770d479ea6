#pragma once

#include <array>
#include <string_view>

#include "core/game_component.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "progression/attendance/attendance_rules.h"

namespace featherfield {

// The calendar of the attendance check. It learns all it shows over the bus.
class AttendancePopup : public GameComponent {
 public:
  static constexpr std::string_view kAutomaticButton = "Button_On";
  static constexpr std::string_view kManualButton = "Button_Off";

  struct Day {
    Handle<Text> money;
    Handle<Node> cover;    // The day has been checked.
    Handle<Node> dueMark;  // It is the one that is waiting.
  };

  std::array<Day, kAttendanceDays> days;
  Handle<Node> dueMark;  // On the button that opens the popup.
  Handle<Text> AttendanceCheck_timeText;
  Handle<Text> AttendanceCheck_countText;
  Handle<Text> AttendanceCheck_levelText;
  Handle<Text> AttendanceCheck_expText;
  Handle<Image> AttendanceCheck_expGage;
  std::array<Handle<Image>, 2> AttendanceCheck_checkTypeBtns;  // Automatic, manual.

  void AttendanceCheck_On();
  void AttendanceCheck_Off();
  // Any cell collects the check that is due.
  void AttendanceCheck_BtnDays() { bus().Basic_GetEvent<PREFS___ATTENDANCE_CHECK__CHECK>(); }
  void AttendanceCheck_BtnCheckType(std::string_view name);

 private:
  void Start() override;
  void Update() override;
  int CheckedDays() const;
};

}  // namespace featherfield
