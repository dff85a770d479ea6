/*
 * Runs the egg in a circle: a timed wait, PutOut, taps through Crack, then EggItem, which either
 * flies a reward to its counter or opens the advert offer. Both ways end in Finish, which starts
 * the next wait. isEgg stays true from PutOut to Finish, so there is one egg at a time and one new
 * timer for each egg ended.
 */
#include "field/egg/egg.h"

#include <utility>

#include "core/app/data_manager.h"
#include "core/hub/prefs.h"
#include "core/numbers/saturating.h"
#include "field/doves/sorting.h"

namespace featherfield {
namespace {

constexpr float kEggRadius = 0.5333334f;
constexpr float kHatchSeconds = 0.5f;
constexpr float kFlightSeconds = 0.8f;
constexpr Vec2 kTextOffset{0, -0.5f};

}  // namespace

Routine Egg::EggCreate() {
  co_await Seconds(SaturatingSub(store().Get(kEggSeconds), PF().eggTimeMinus));
  PutOut();
}

void Egg::PutOut() {
  // A timer that runs out while an egg is already on the field changes nothing.
  if (std::exchange(isEgg, true)) return;
  eggPrefab->SetWorldPosition(data().RandomFieldPoint());
  eggPrefab->SetActive(true);
}

void Egg::AniStart() {
  // Crack leaves the radius at 0 and the last cracked picture showing, so both are put back for
  // the new egg. touchCount starts at 1 because picture 0 is already on show.
  coll->radius = kEggRadius;
  sp->picture = eggImageArr.front();
  sp->sortingOrder = SortingOrderAt(eggPrefab->WorldPosition().y);
  touchCount = 1;
}

void Egg::Crack() {
  PF().SM->EGG();
  // With four pictures, three taps show pictures 1 to 3 and the fourth hatches the egg.
  if (touchCount < eggImageArr.size()) {
    sp->picture = eggImageArr[touchCount++];
    anim->SetTrigger("isTouch");
    return;
  }
  anim->SetBool("isStart", true);
  // The touch area shrinks to nothing, so more taps do not start a second EggItem.
  coll->radius = 0;
  StartRoutine(EggItem());
}

Routine Egg::EggItem() {
  // Drawn and granted with the last tap, so that leaving while it hatches loses nothing.
  MyReward = AdvertReward::kNone;
  data().repeatQuest->UpdateRepeatQuestValue(RepeatQuestType::Egg, 1);
  const EggPrize prize = DrawEggPrize(PF().AD->CheckRewardAdReady(), PF(), RM(), store(), random());
  // An advert prize is held as 0 here, since it has not been earned yet.
  PendingReward reward(runtime(), prize.currency, prize.forAdvert ? 0 : prize.amount);

  co_await Seconds(kHatchSeconds);
  if (prize.forAdvert) {
    Popup(prize);
  } else {
    co_await Fly(std::move(reward));
    Finish();
  }
}

void Egg::Popup(const EggPrize& prize) {
  const bool isDiamonds = prize.currency == Currency::kDiamonds;
  MyReward = isDiamonds ? AdvertReward::kEggDiamonds : AdvertReward::kEggFeathers;
  // The doubling is read back from the amount: 50 is a plain offer, 100 a doubled one.
  PF().UA->eggDiaDouble = isDiamonds && prize.amount > kEggAdvertDiamonds;
  looks[0].popupImage->SetActive(!isDiamonds);
  looks[1].popupImage->SetActive(isDiamonds);
  popupText->SetText("X " + PF().StringUnit(prize.amount));
  popup->SetActive(true);
}

void Egg::PopupActive() {
  popup->SetActive(false);
  Finish();
}

void Egg::PopupActiveNo() {
  PopupActive();
  PF().UA->adsNum = AdvertReward::kNone;
}

void Egg::EggGet(Currency currency, std::int64_t amount) {
  StartRoutine(Fly(PendingReward(runtime(), currency, amount)));
}

void Egg::TextCreate(std::int64_t amount, Vec2 world) {
  eggTextPrefab->SetWorldPosition(world + kTextOffset);
  eggTextPrefab->SetActive(true);
  eggText->SetText("+" + PF().StringUnit(amount));
}

Routine Egg::Fly(PendingReward reward) {
  // at() throws for a currency beyond the two looks.
  const RewardLook& look = looks.at(static_cast<std::size_t>(reward.currency()));
  co_await Seconds(0.2f);
  TextCreate(reward.amount(), eggPrefab->WorldPosition());
  look.startPos->SetWorldPosition(eggPrefab->WorldPosition());
  look.startPos->SetActive(true);

  co_await Seconds(0.3f);
  look.startPos->Animate().MoveTo(look.finishPos->WorldPosition(), kFlightSeconds);
  PF().SM->Dia();

  co_await Seconds(kFlightSeconds);
  look.startPos->SetActive(false);
  eggTextPrefab->SetActive(false);
  look.finishPos->Animate().ScaleTo(1.3f, 0.2f).ScaleTo(1, 0.1f);

  co_await Seconds(0.3f);
  // Credit waits until the icon has landed, 1.6 seconds after the start.
  reward.Credit();
}

void Egg::Finish() {
  if (!std::exchange(isEgg, false)) return;
  StartEgg();
  anim->SetBool("isStart", false);
  eggPrefab->SetActive(false);
  PF().TP->Tro_Egg();
}

}  // namespace featherfield
