/*
 * Builds the attendance calendar's popup and the button that opens it. BuildAttendance adds the
 * Attendance and AttendancePopup components, lays out the dialog, and hands the popup the texts,
 * day cells, mode buttons and red marks that it updates later. Texts whose value varies start
 * empty here, and presses go back to the popup through BIND. The ON_OFF__BTNS panel has to exist
 * first, because the opening button is put on it.
 */
#include "progression/attendance/attendance.h"

#include "platform/services/localization.h"
#include "progression/attendance/attendance_popup.h"
#include "scenes/main/main_scene.h"
#include "scenes/main/switch_row.h"

namespace featherfield {
namespace {

constexpr int kColumns = 6;
// Integer division, so kAttendanceDays has to be a multiple of kColumns: a remainder would place
// the last days on a line beyond the grid's last cell.
constexpr int kRows = kAttendanceDays / kColumns;
constexpr float kGap = 8;

AttendancePopup::Day AddDay(MainScene& scene, Node& grid, int index, AttendancePopup& popup) {
  // The last column gets the sun skin: with six columns that is index 5, shown as day 6, and every
  // sixth day after it.
  const bool paysMore = index % kColumns == kColumns - 1;
  Node& face =
      *PushButton(grid, paysMore ? kSunButton : kCreamButton,
                  {Cell(index % kColumns, kColumns, kGap), Cell(index / kColumns, kRows, kGap)},
                  BIND(popup, AttendanceCheck_BtnDays))
           .face;
  Label(face, FillIn(scene.Term("일"), "day", std::to_string(index + 1)),
        Plain(26, kPlum).Unwrapped(), {Stretch(8), Top(8, 34)});
  Picture(face, "icons/diamond", {Center(50), Top(42, 50)});
  Text& money = Label(face, "", Plain(30).Unwrapped(), {Stretch(8), Bottom(18, 38)});

  // The pointer passes through, or a full calendar could not be tapped to begin the next.
  Node& cover = face.AddHiddenChild("Cover", Whole());
  cover.ignoresPointer = true;
  Plate(cover, kShade).color = kWhite.WithAlpha(0.35f);
  Picture(cover, "icons/check", {Center(72), Top(30, 72)});
  return {money, cover, RedMark(face)};
}

void BuildStanding(Node& row, AttendancePopup& popup) {
  popup.AttendanceCheck_countText =
      Label(row, "", Plain(38).Aligned(Align::kStart).Unwrapped(), {Left(6, 330), Stretch()});
  popup.AttendanceCheck_levelText = Label(
      row, "", Plain(38, kDarkLeaf).Aligned(Align::kEnd).Unwrapped(), {Right(336, 140), Stretch()});
  // The bar and the experience text share this place, so that the text lies over the bar. Move
  // them together.
  const Place gauge{Right(0, 320), Center(52)};
  popup.AttendanceCheck_expGage = Bar(row, kLeaf, gauge);
  popup.AttendanceCheck_expText = Label(row, "", Outlined(30).Unwrapped(), gauge);
}

void BuildModes(MainScene& scene, Node& body, AttendancePopup& popup) {
  // The handler is given the name, not the translated caption, so a change of wording cannot
  // change which mode a button stands for.
  const auto add = [&](int index, std::string_view term, std::string_view name) -> Image& {
    return PlateOf(
        AsTab(TextButton(body, kCreamButton, scene.Term(term), {Cell(index, 2, 24), Bottom(0, 112)},
                         BIND(popup, AttendanceCheck_BtnCheckType, name))));
  };
  popup.AttendanceCheck_checkTypeBtns = {add(0, "자동 출석", AttendancePopup::kAutomaticButton),
                                         add(1, "직접 출석", AttendancePopup::kManualButton)};
}

}  // namespace

void BuildAttendance(MainScene& scene) {
  scene.Add<Attendance>();
  AttendancePopup& popup = scene.Add<AttendancePopup>();
  const Frame dialog = scene.AddPopup(PANEL_NAME::POP_UP__ATTENDANCE_CHECK, "출석 체크", 1130);
  CloseButton(dialog, BIND(popup, AttendanceCheck_Off));
  BuildStanding(dialog.body.AddChild("Standing", {Stretch(), Top(0, 70)}), popup);

  Node& grid = dialog.body.AddChild("Days", {Stretch(), Top(84, 772)});
  // A slot's position in popup.days is its day counted from 0, and the existing slots are filled
  // in place. Slot 0 is day 1 at the start of the first line; slot 6 is day 7 and begins the
  // second.
  for (int index = 0; AttendancePopup::Day & day : popup.days) {
    day = AddDay(scene, grid, index++, popup);
  }

  Node& pill = Plate(dialog.body, kPill, {Center(640), Top(872, 76)}).node();
  Picture(pill, "icons/clock", {Left(14, 56), Center(56)});
  Label(pill, scene.Term("다음 출석까지"), Plain(32, kWhite).Unwrapped(),
        {Left(80, 320), Stretch(6)});
  popup.AttendanceCheck_timeText =
      Label(pill, "", Plain(38, kSun).Unwrapped(), {Right(24, 210), Stretch(6)});
  Label(dialog.body, scene.Term("20시간마다 출석! 레벨이 오르면 보상이 10%씩 늘어요."),
        Plain(27, kPlum), {Stretch(), Top(952, 60)});
  BuildModes(scene, dialog.body, popup);

  Button& open = IconButton(*scene.Panel(PANEL_NAME::ON_OFF__BTNS), "icons/calendar",
                            SwitchPlace(0), BIND(popup, AttendanceCheck_On));
  // The row is fetched, not added, so this builder relies on the scene having a SwitchRow by now.
  scene.Get<SwitchRow>().Append(open);
  // This mark sits on the opening button, where it can be seen while the popup is closed.
  popup.dueMark = RedMark(*open.face);
}

}  // namespace featherfield
