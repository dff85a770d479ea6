/*
 * Opens the merge game, or the waiting panel while the cool-down is on. CoolDown ticks once a
 * second and saves what is left, so the count goes on from there the next time it runs.
 */
#include "minigames/merge/mini_game.h"

#include <algorithm>

#include "core/numbers/count_text.h"
#include "field/leave_field.h"
#include "minigames/minigame_keys.h"

namespace featherfield {

void MiniGame::MiniGamePopupOpen() {
  store().Get(kMergeGameCoolingDown) ? miniGamePanel->SetActive(true) : GoMiniGameBtn();
}

void MiniGame::GoMiniGameBtn() { LeaveField(runtime(), kMergeGameScene); }

int MiniGame::SecondsLeft() const {
  // A stored value outside the range counts as the nearest end of it.
  return std::clamp(store().Get(kMergeGameCoolDown), 0, kMergeGameCoolDown.fallback);
}

Routine MiniGame::CoolDown() {
  TextCreate();
  while (true) {
    co_await Seconds(1);
    if (!store().Get(kMergeGameCoolingDown)) continue;
    int left = SecondsLeft() - 1;
    if (left < 0) {
      // Once 0 has been shown for a second, the length is refilled for the next cool-down.
      left = kMergeGameCoolDown.fallback;
      store().Set(kMergeGameCoolingDown, false);
      miniGamePanel->SetActive(false);
    }
    store().SetAndSave(kMergeGameCoolDown, left);
    TextCreate();
  }
}

void MiniGame::TextCreate() {
  popupBtn2->SetActive(store().Get(kMergeGameCoolingDown));
  ContentPanel_timer->SetText(MinutesAndSeconds(SecondsLeft()));
  ContentPanel_highScore->SetText(Localize("최고 점수") + Localize(kColonTerm) +
                                  std::to_string(store().Get(kMergeGameBest)));
}

}  // namespace featherfield
