/*
 * Builds the credits dialog: a mascot to pat, the app's version and a card of credit text. The
 * setting and the game manager are fetched, not added here, and receive the star's node and the
 * credit text so that they can work on them later. The dialog's root goes back to the caller.
 */
#include "core/app/game_manager.h"
#include "core/tables/dove_data.h"
#include "platform/services/device.h"
#include "scenes/main/settings.h"
#include "shell/setting.h"

namespace featherfield {

Node& BuildCredits(MainScene& scene) {
  Setting& setting = scene.Get<Setting>();
  const Frame popup = Dialog(scene.popupCanvas, scene.Term("만든 사람들"), kSettingsHeight);
  CloseButton(popup, BIND(setting, CreditExitBtn, false));

  // A pat gives the mascot its star, and the next takes it away.
  Node& mascot = *PushButton(popup.body, kCreamButton, {Center(240), Top(10, 240)},
                             BIND(setting, SetCutomTitle))
                      .face;
  DovePortrait(mascot, DovePicture(1), {Stretch(30), Stretch(24, 36)});
  setting.titleStar = Picture(mascot, "icons/star", {Right(-24, 84), Top(-16, 84)}).node();

  // The mascot starts at 10 and is 240 tall, so it ends at 250 and this line, at 266, clears it by
  // 16.
  Label(popup.body, "Featherfield " + scene.root.runtime().services().device.AppVersion(),
        Plain(48), {Stretch(), Top(266, 70)});
  Node& card = Plate(popup.body, kCard, {Stretch(), Stretch(352, 0)}).node();
  scene.Get<GameManager>().creditText =
      Label(card, scene.Term("만든 사람들 내용"), Plain(38), {Stretch(30), Stretch(40, 10)});
  return popup.node;
}

}  // namespace featherfield
