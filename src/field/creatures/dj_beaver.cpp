/*
 * Alternates between counting the beaver's cool-down and running a beaver time. The dance changes
 * the hub's shared peck speeds, which the doves read afresh for each peck, so no dove has to be
 * told.
 */
#include "field/creatures/dj_beaver.h"

#include "core/hub/prefs.h"

namespace featherfield {

void DjBeaver::BeaverSound() { PF().SM->BeaverText(); }

Routine DjBeaver::BeaverCoroutine() {
  while (true) {
    while (Level() == 0) co_await Seconds(1);
    const int coolTime = CoolTime(0);
    do {
      co_await Seconds(1);
    } while (!CountSecond(kBeaverSeconds, coolTime));

    store().Set(kBeaverSeconds, 0);
    // Awaited, so the next count starts only once the dance is over.
    co_await BeaverTime();
  }
}

Routine DjBeaver::BeaverTime() {
  // Kept across the waits, so the track turned on below is also turned off if the player changes
  // fields meanwhile.
  const bool isAnnounced = IsSeason1Shown();
  beaverTimeText->SetActive(isAnnounced);
  co_await Seconds(kBannerSeconds);

  beaverTimeText->SetActive(false);
  if (isAnnounced) PF().SM->Beaver(true);
  SetDancing(true);
  co_await Seconds(PF().beaverTimePlus);

  SetDancing(false);
  // Coming over from the other field in mid-dance puts his track on too.
  if (isAnnounced || IsSeason1Shown()) PF().SM->Beaver(false);
  PF().TP->Tro_Dance();
}

void DjBeaver::SetDancing(bool dancing) {
  Prefs& hub = PF();
  hub.beaverHamster = dancing;
  if (dancing) {
    hub.eatSpeed = hub.eatSpeed2 = hub.beaverEatSpeed;
  } else {
    hub.LoadEatSpeed();
    hub.eatSpeed2 = Prefs::kPeckPoseSeconds;
  }
  hub.SecondText();
  animator->SetBool("isStart", dancing);
  lightActive->SetActive(dancing);
}

}  // namespace featherfield
