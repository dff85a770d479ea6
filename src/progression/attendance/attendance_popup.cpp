/*
 * Shows the attendance calendar and passes the player's taps on as requests over the bus. Opening
 * fills in the cells, rewards and level once, while the update keeps the due marks and the
 * countdown current. The days checked are worked out from the stored count; the due date, rewards,
 * level and experience are asked for over the bus. The popup pays nothing itself.
 */
#include "progression/attendance/attendance_popup.h"

#include "core/hub/prefs.h"
#include "core/numbers/count_text.h"
#include "platform/services/clock.h"
#include "progression/progression_keys.h"
#include "shell/panels.h"

namespace featherfield {
namespace {

constexpr PANEL_NAME kPopup = PANEL_NAME::POP_UP__ATTENDANCE_CHECK;
constexpr Color kChosenMode{0.3647059f, 0.3647059f, 0.3647059f, 1};

}  // namespace

void AttendancePopup::Start() {
  // No answer before the start-up check has had its turn: the tutorial would begin under the popup.
  bus().Basic_SetEvent<PANELS___ATTENDANCE_CHECK__VALUE_IS_ON>(
      *this, [this]() -> std::optional<bool> {
        if (PF().Basic_updatePhase != UPDATE_PHASE::UPDATE) return std::nullopt;
        return AttendanceCheck_timeText->node().activeInHierarchy();
      });
  bus().Basic_SetEvent<PANELS___ATTENDANCE_CHECK__ON>(*this, [this] { AttendanceCheck_On(); });
}

void AttendancePopup::Update() {
  const auto date = bus().Basic_GetEvent<PREFS___ATTENDANCE_CHECK__GET_SAVE_DATE_TIME>();
  // There is no answer until the attendance component has registered its events.
  if (!date) return;
  const bool isDue = *date == kAttendanceDueNow;
  dueMark->SetActive(isDue);

  // The mark above sits on the button outside the popup, so it is kept current even while the
  // popup is closed. The rest is needed only when it shows.
  if (!AttendanceCheck_timeText->node().activeInHierarchy()) return;
  AttendanceCheck_timeText->SetText(
      AttendanceCountdown(*date, runtime().services().clock.LocalTime()));
  // The days checked are also the index of the next cell: after 12 checks it is 12, the 13th cell.
  // After 30 it wraps to 0, as a new round begins.
  const int next = CheckedDays() % kAttendanceDays;
  for (int index = 0; const Day& day : days) day.dueMark->SetActive(index++ == next && isDue);
}

void AttendancePopup::AttendanceCheck_On() {
  Instance<Panels>()->Panel_ActivePanvel(kPopup);
  // Besides colouring the buttons, this requests a check in automatic mode. When the check itself
  // is opening the popup, the due date has already moved on and the request ends without paying.
  AttendanceCheck_BtnCheckType(store().Get(kAttendanceAutomatic) ? kAutomaticButton
                                                                 : kManualButton);
  const int checked = CheckedDays();
  for (int index = 0; const Day& day : days) {
    const auto reward = bus().Basic_GetEvent<PREFS___ATTENDANCE_CHECK__GET_REWARD>(index);
    day.money->SetText(WithThousands(reward.value_or(0), ShownLanguage()));
    // The index moves on here, after the reward was asked for with it. With 12 days checked, cells
    // 0 to 11 are covered; a finished round stays covered until the next check starts a new one.
    day.cover->SetActive(index++ < checked);
  }

  const int level = bus().Basic_GetEvent<PREFS___ATTENDANCE_CHECK__GET_LEVEL>().value_or(0);
  const int exp = bus().Basic_GetEvent<PREFS___ATTENDANCE_CHECK__GET_EXP>().value_or(0);
  // The day of the board's round, which starts again after its last day.
  AttendanceCheck_countText->SetText(Localize("출석") + Localize(kColonTerm) +
                                     std::to_string(checked) + " / " +
                                     std::to_string(kAttendanceDays));
  // Levels count from 0 inside and from 1 on screen.
  AttendanceCheck_levelText->SetText("Lv." + std::to_string(level + 1));
  AttendanceCheck_expText->SetText(std::to_string(exp) + " / " + std::to_string(kChecksPerLevel));
  // Without the cast this would be an integer division: 6 of 15 has to fill 0.4, not 0.
  AttendanceCheck_expGage->fillAmount = static_cast<float>(exp) / kChecksPerLevel;
}

void AttendancePopup::AttendanceCheck_Off() {
  PF().SM->BTN();
  Instance<Panels>()->Panel_DeActivePanvel(kPopup);
}

void AttendancePopup::AttendanceCheck_BtnCheckType(std::string_view name) {
  // Any name but the automatic button's selects manual mode.
  const bool isAutomatic = name == kAutomaticButton;
  AttendanceCheck_checkTypeBtns[0]->color = isAutomatic ? kChosenMode : kWhite;
  AttendanceCheck_checkTypeBtns[1]->color = isAutomatic ? kWhite : kChosenMode;
  store().Set(kAttendanceAutomatic, isAutomatic);
  // Comes after the mode is stored, and collects a check that was left waiting in manual mode
  // without a second tap.
  if (isAutomatic) bus().Basic_GetEvent<PREFS___ATTENDANCE_CHECK__CHECK>();
}

int AttendancePopup::CheckedDays() const {
  return StandingAfter(store().Get(kAttendanceCount)).day;
}

}  // namespace featherfield
