/*
 * Runs the chest as a chain: count the cool-down, open, pay, count again. The stored opening flag
 * covers the stretch between the end of the count and the payout, and it is saved as soon as it is
 * set, so a start that finds it goes straight to paying.
 */
#include "field/creatures/mimic_chest.h"

#include <algorithm>
#include <array>

#include "core/hub/prefs.h"

namespace featherfield {
namespace {

constexpr int kPlainPayout = 2;
constexpr std::array kBonusMutants{7, 14, 38, 49};
constexpr float kResumeSeconds = 1;
constexpr float kFlightSeconds = 0.5f;
constexpr float kPopSeconds = 0.2f;
constexpr Vec2 kDiamondOffset{0.1f, 0.1f};

}  // namespace

void MimicChest::StartMimic() {
  // A flag left over without a chest would pay for nothing.
  if (Level() == 0 && store().Get(kMimicOpening)) store().Set(kMimicOpening, false);
  if (!store().Get(kMimicOpening)) return MimicCreate();

  store().SetAndSave(kMimicSeconds, CoolTime(PF().mimicCoolTime));
  gauge->fillAmount = 1;
  animator->SetBool("isOpen", true);
  animator->SetBool("isFinal", false);
  StartRoutine(MimicGetDia(kResumeSeconds));
}

void MimicChest::OnLevelBought() {
  // Only hiring starts a count here. A running count keeps the cool-down it was started with, and
  // a later level applies from the next round.
  if (Level() == 1) MimicCreate();
}

void MimicChest::MimicWaveSound() {
  if (IsSeason1Shown()) PF().SM->MimicWave();
}

void MimicChest::MimicOpenSound() {
  if (IsSeason1Shown()) PF().SM->MimicOpen();
}

void MimicChest::MimicCreate() {
  if (Level() == 0) return;
  // Two counts at once would add to the same stored seconds and halve the wait.
  StopRoutine(myMimic);
  myMimic = StartRoutine(MimicCoroutine(CoolTime(PF().mimicCoolTime)));
}

Routine MimicChest::MimicCoroutine(int coolTime) {
  do {
    co_await Seconds(1);
  } while (!CountSecond(kMimicSeconds, coolTime));

  animator->SetBool("isStart", true);
  animator->SetBool("isFinal", false);
  store().SetAndSave(kMimicOpening, true);
  // Started by itself, not awaited: the payout calls MimicCreate, which stops myMimic, and that
  // must not be a routine still waiting for this payout.
  StartRoutine(MimicGetDia(kOpeningSeconds));
}

Routine MimicChest::MimicGetDia(float afterSeconds) {
  co_await Seconds(afterSeconds);
  animator->SetBool("isStart", false);
  animator->SetBool("isOpen", false);
  animator->SetBool("isFinal", true);
  store().Set(kMimicOpening, false);
  store().Set(kMimicSeconds, 0);
  MimicCreate();
  // Counted and granted in the commit that ends the opening, so that leaving during the flight
  // loses nothing.
  PF().TP->Tro_Mimic();
  co_await Fly(PendingReward(runtime(), Currency::kDiamonds, DrawPayout()));
}

// The doublings are drawn separately and multiply, so the result is 2, 4 or 8. One of the listed
// mutants is enough for the first draw, and having more does not raise its chance.
int MimicChest::DrawPayout() {
  int diamonds = kPlainPayout;
  const bool hasBonus =
      std::ranges::any_of(kBonusMutants, [this](int dove) { return HasMutant(dove); });
  if (hasBonus && random().Int(1, 101) <= PF().mimicPercent) diamonds *= 2;
  if (random().Int(1, 101) <= store().Get(kDiamondDoublingPercent)) diamonds *= 2;
  return diamonds;
}

Routine MimicChest::Fly(PendingReward reward) {
  if (IsSeason1Shown()) {
    PF().SM->Dia();
    // An earlier flight's tweens would otherwise go on moving and shrinking the icon.
    dia->KillTweens();
    dia->scale = Uniform(1);
    dia->SetWorldPosition(animator->node().WorldPosition() + kDiamondOffset);
    dia->SetActive(true);
    dia->Animate()
        .MoveTo(diaPos->WorldPosition(), kFlightSeconds)
        .ScaleTo(1.2f, kPopSeconds)
        .ScaleTo(0.01f, kPopSeconds);
    co_await Seconds(kFlightSeconds + kPopSeconds);
  }
  // With the flight shown, the reward is credited after 0.9 seconds in all, and with the other
  // field shown after just these 0.2.
  co_await Seconds(kPopSeconds);
  dia->SetActive(false);
  reward.Credit();
}

}  // namespace featherfield
