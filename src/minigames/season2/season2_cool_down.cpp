/*
 * Counts a stored rest down once a frame, saving every step, and shows it on a cover and two
 * clocks.
 */
#include "minigames/season2/season2_cool_down.h"

#include <algorithm>
#include <utility>

#include "core/numbers/count_text.h"

namespace featherfield {

float Season2CoolDown::Basic_coolTimer() const {
  const float stored = store().Get(key_);
  return stored > 0 ? std::min(stored, Basic_coolTime) : 0;
}

void Season2CoolDown::Begin() {
  // The handler adds what it is given to its total, so passing 0 only reads the discount. No
  // answer counts as none.
  const float discount =
      bus().Basic_GetEvent<WHACK_A_MOLE___BASIC__VALUE_COOL_TIME_DIS_COUNT>(0.0f).value_or(0);
  store().SetAndSave(key_, std::max(Basic_coolTime - discount, 0.0f));
}

void Season2CoolDown::Update() {
  float left = Basic_coolTimer();
  if (left > 0) {
    left = std::max(left - DeltaTime(), 0.0f);
    store().SetAndSave(key_, left);
  }
  Show(left);
}

void Season2CoolDown::Show(float secondsLeft) {
  cover->SetActive(secondsLeft > grace_);
  // Whole seconds, cut down: the rest's last second reads 00:00, even where the game still waits.
  const int seconds = static_cast<int>(secondsLeft);
  // Starting from -1, this lets the first frame write the texts even at 0.
  if (std::exchange(shownSeconds_, seconds) == seconds) return;
  clock->SetText(MinutesAndSeconds(seconds));
  captionedClock->SetText(Localize("재입장까지 남은 시간") + "\n" + clock->text());
}

}  // namespace featherfield
