/*
 * Builds two popups that ask before leaving, alike but for their doves and what the quit button
 * does. Both are made by AddExitPopup, which also records their question and quit label in
 * ExitPopups, so that component has to be added first. The records follow the order of building:
 * index 0 is ExitOne, index 1 the other.
 */
#include "shell/exit_popups.h"

#include "core/tables/dove_data.h"
#include "scenes/main/main_scene.h"
#include "shell/panels.h"
#include "shell/pop_up.h"

namespace featherfield {
namespace {

Frame AddExitPopup(MainScene& scene, std::initializer_list<int> doves, Action quit) {
  ExitPopups& exits = scene.Get<ExitPopups>();
  const Frame popup = Dialog(scene.popupCanvas, scene.Term("게임 끝내기"), 540);
  Node& lawn = Plate(popup.body, kTile, {Stretch(), Top(10, 240)}).node();
  // Sets how many equal cells the lawn is split into, so one dove fills it and three share it.
  const int count = static_cast<int>(doves.size());
  int index = 0;
  for (const int dove : doves) {
    DovePortrait(lawn, DovePicture(dove), {Cell(index++, count), Stretch(24)});
  }
  Text& question =
      Label(popup.body, scene.Term("벌써 가시나요?"), Plain(38), {Stretch(), Top(266, 130)});
  DialogButton(popup, 0, 2, kCreamButton, scene.Term("더 놀기"),
               BIND(scene.Get<Panels>(), Panel_BackArrowBtn));
  Button& quitButton =
      DialogButton(popup, 1, 2, kCoralButton, scene.Term("끝내기"), std::move(quit));
  exits.words.push_back({question, LabelOf(quitButton)});
  return popup;
}

}  // namespace

void BuildExitPopups(MainScene& scene) {
  ExitPopups& exits = scene.Add<ExitPopups>();
  exits.ExitOne = AddExitPopup(scene, {1}, BIND(exits, ExitBtn)).node;
  // Empties the back action of this popup; the second keeps the one it was built with.
  exits.ExitOne->Get<PopUp>()->onBack = {};
  scene.Panel(PANEL_NAME::POP_UP__EXIT2) =
      AddExitPopup(scene, {2, 1, 3}, BIND(exits, GameExitBtn)).node;
}

}  // namespace featherfield
