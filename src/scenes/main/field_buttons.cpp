/*
 * Adds the button that sorts the doves, 20 above the tab bar, in a row registered as a panel so
 * that it can be switched as a whole.
 */
#include "field/doves/dove_positions.h"
#include "scenes/main/main_scene.h"

namespace featherfield {

void BuildFieldButtons(MainScene& scene) {
  Node& row = scene.fieldCanvas.AddChild("FieldButtons", Whole());
  scene.Panel(PANEL_NAME::ON_OFF__BTNS) = row;
  DovePositions& positions = scene.Get<DovePositions>();
  RoundButton(row, "icons/sort", {Right(146, 112), Bottom(kTabBarHeight + 20, 112)},
              BIND(positions, OnSortBtnClick));
}

}  // namespace featherfield
