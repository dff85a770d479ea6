/*
 * Plays the feather challenge: after a countdown the player has 30 seconds to fill the stage's
 * bar, each touch adding the levels of all the doves together. The phase goes from idle through
 * countdown and attempt to the result, and closing the result panel makes it idle again. The
 * attempt's routine keeps the clock and ends in failure unless Clear stops it first. maxDamage is
 * the zero-based stage being played, and barValue is derived from it, so the two change together.
 * A diamond prize stays pending until its icon has landed.
 */
#include "minigames/challenge/paradise.h"

#include <algorithm>
#include <utility>

#include "core/app/data_manager.h"
#include "core/numbers/count_text.h"
#include "core/numbers/saturating.h"
#include "minigames/challenge/stages.h"
#include "minigames/minigame_keys.h"
#include "progression/progression_keys.h"
#include "progression/treasures/factory.h"

namespace featherfield {
namespace {

constexpr int kAttemptSeconds = 30;
constexpr int kTicksPerSecond = 10;
constexpr int kMostDoves = 200;  // Far beyond any capacity: more is damage.

std::string PrizePicture(int stage) {
  const std::optional<int> treasure = TreasureOfStage(stage);
  return treasure ? TreasurePicture(*treasure) : "icons/diamond";
}

}  // namespace

void Paradise::Awake() {
  data().SetResolution();
  runtime().localization().AddProvider(*this, *this);
  // A negative saved stage counts as the first one.
  maxDamage = std::max(store().Get(kChallengeStage), 0);
  barValue = BarValueOf(maxDamage);
  ShowDiamonds();
  BarTextCreate();
}

void Paradise::CreateDoves() {
  std::string lines;
  for (int level = 1; level <= MAX_DOVE_COUNT; ++level) {
    const int room = kMostDoves - static_cast<int>(Dove_list.size());
    // The room left caps each level's count: with 150 doves placed, a saved 80 becomes 50. It
    // cannot go below zero, since no level adds more than the room.
    const int count = std::clamp(store().Get(kDovesOnField(level)), 0, room);
    if (count == 0) continue;
    for (int made = 0; made < count; ++made) {
      const Node& dove =
          *bus().Basic_GetEvent<DOVE_MANAGER___PARADISE__NEW_DOVE>(level - 1, hand->RandomPoint());
      Dove_list.emplace_back(dove.Get<Dove>());
      // A dove pecks for its level, so three doves of level 2 add 6 to each touch.
      damage += level;
    }
    const std::string number = std::to_string(level);
    lines += number + ". " + Localize("둘기" + number) + " X" + std::to_string(count) + "\n";
  }
  doveCountTxt->SetText(std::to_string(Dove_list.size()));
  infoText->SetText("\n<size=30><color=#D2C607>" + Localize("클릭당 깃털") + Localize(kColonTerm) +
                    WithThousands(damage, ShownLanguage()) + "</color></size>\n\n" + lines);
}

void Paradise::StartBtn() {
  if (phase_ != Phase::kIdle) return;
  msm->BTN();
  StartPopupOff();
  infoPanel->SetActive(false);
  startBtn->node().SetActive(false);
  // Kept so that Clear can stop the clock.
  attempt_ = StartRoutine(Attempt());
}

Routine Paradise::Attempt() {
  phase_ = Phase::kCountdown;
  co_await Announce("Ready");
  co_await Announce("GO!!!");
  readyText->node().scale = {};

  phase_ = Phase::kAttempt;
  hitDamage = 0;
  // Runs 300 waits of a tenth of a second; the first shows 29.9 and the last 0.
  for (int ticks = kAttemptSeconds * kTicksPerSecond - 1; ticks >= 0; --ticks) {
    co_await Seconds(1.0 / kTicksPerSecond);
    const float playTime = static_cast<float>(ticks) / kTicksPerSecond;
    timeBar->fillAmount = playTime / kAttemptSeconds;
    timeText->SetText(
        FillIn(Localize("{seconds}초 남음"), "seconds", OneDecimalText(playTime, ShownLanguage())));
  }
  timeText->SetText("0" + Localize("초"));
  ShowResult(*resultPanelFail, *resultTextFail);
}

Routine Paradise::Announce(std::string word) {
  msm->BuyBTN();
  readyText->SetText(std::move(word));
  readyText->node().scale = {};
  readyText->node().Animate().ScaleTo(1, 1, Ease::kOutBack);
  co_await Seconds(1.3);
}

void Paradise::EatTouch() {
  if (phase_ == Phase::kIdle) {
    Node& warning = warningText->node();
    warningText->SetText(Localize("깃털모으기 시작 버튼을 눌러주세요."));
    // A fade still running from an earlier touch would go on dimming the warning that is shown
    // anew.
    warning.KillTweens();
    warning.opacity = 1;
    warning.Animate().FadeTo(0, 1, Ease::kInQuart);
  }
  if (phase_ != Phase::kAttempt) return;

  msm->Smoke();
  StartRoutine(Peck());
  onPeck(damage);
  hitDamage = SaturatingAdd(hitDamage, damage);
  // The last touch may overshoot: 120 gathered against a bar of 100 shows 0 left, not -20.
  ShowFeathersLeft(std::max<std::int64_t>(barValue - hitDamage, 0));
  if (hitDamage >= barValue) Clear();
}

Routine Paradise::Peck() {
  for (const Handle<Dove>& dove : Dove_list) dove->Paradise_Animation(true);
  co_await Seconds(0.1);
  for (const Handle<Dove>& dove : Dove_list) dove->Paradise_Animation(false);
}

void Paradise::Clear() {
  // Otherwise the clock would run out behind the success panel and open the failure panel too.
  StopRoutine(attempt_);
  // The title, the picture and the prize belong to the cleared stage, so they are settled before
  // maxDamage goes up.
  ShowResult(*resultPanelSuccess, *resultTextSuccess);
  msm->BuyBTN();
  resultImg->picture = PrizePicture(maxDamage);
  if (const std::optional<int> treasure = TreasureOfStage(maxDamage)) {
    resultText->SetText(Localize(TreasureTerm(*treasure)) + " " + Localize("획득") + "\n" +
                        Localize("보물은 둘기마을에서 확인 가능합니다."));
    store().Set(kTreasureOwned(*treasure), true);
  } else {
    resultText->SetText(Localize("다이아 10개"));
    // Held here until the player closes the panel and ResultBtn sends the diamonds off.
    prize_.emplace(runtime(), Currency::kDiamonds, kStageDiamonds);
  }
  maxDamage = SaturatingAdd(maxDamage, 1);
  store().SetAndSave(kChallengeStage, maxDamage);
  barValue = BarValueOf(maxDamage);
}

void Paradise::ShowResult(Node& panel, Text& title) {
  phase_ = Phase::kResult;
  infoPanel->SetActive(false);
  title.SetText(Localize("{challenge_stage}단계 결과"));
  panel.SetActive(true);
}

void Paradise::ResultBtn() {
  CloseResult(*resultPanelSuccess);
  // A stage that gave a treasure leaves no diamonds to fly.
  if (!prize_) return;
  StartRoutine(FlyDiamonds(std::move(*prize_)));
  // Moving the value out leaves the optional filled, so without this the next success could send
  // off an empty prize.
  prize_.reset();
}

void Paradise::ResultBtnFail() { CloseResult(*resultPanelFail); }

void Paradise::CloseResult(Node& panel) {
  phase_ = Phase::kIdle;
  msm->BTN();
  panel.SetActive(false);
  startBtn->node().SetActive(true);
  // Shows the next stage after a success and the same one again after a failure.
  BarTextCreate();
}

// It lands well before the next countdown can end, so one icon is enough.
Routine Paradise::FlyDiamonds(PendingReward reward) {
  msm->Dia();
  dia->position = {};
  dia->SetActive(true);
  dia->Animate().MoveTo(diaFinishPos->WorldPosition(), 0.5f);
  co_await Seconds(0.5);
  dia->SetActive(false);
  diaFinishPos->Animate().ScaleTo(1.3f, 0.2f).ScaleTo(1, 0.1f);
  co_await Seconds(0.3);
  // Credited before the counter is redrawn, since ShowDiamonds reads the balance from the store.
  reward.Credit();
  ShowDiamonds();
}

void Paradise::InfoBtn() {
  msm->BTN();
  infoPanel->SetActive(!infoPanel->activeSelf());
}

void Paradise::SceneChange() {
  msm->BTN();
  data().LoadScene(kMainScene);
}

std::string Paradise::ParameterValue(std::string_view name) const {
  // Stages count from 0 inside and from 1 on screen. The sum is made in 64 bits, because maxDamage
  // can stand at the largest int, where adding 1 would overflow.
  return name == "challenge_stage" ? std::to_string(std::int64_t{maxDamage} + 1) : "";
}

void Paradise::BarTextCreate() {
  stageText->SetText(Localize("깃털 모으기 {challenge_stage}단계"));
  prizeImg->picture = PrizePicture(maxDamage);
  ShowFeathersLeft(barValue);
  timeBar->fillAmount = 1;
  timeText->SetText(std::to_string(kAttemptSeconds) + Localize("초"));
}

void Paradise::ShowFeathersLeft(std::int64_t left) {
  // The cast keeps the fraction: 75 left of 100 fills 0.75 of the bar, where whole numbers would
  // give 0.
  featherBar->fillAmount = static_cast<float>(left) / static_cast<float>(barValue);
  const Language language = ShownLanguage();
  featherText->SetText(WithThousands(left, language) + "/" + WithThousands(barValue, language));
}

void Paradise::ShowDiamonds() {
  diaText->SetText(WithThousands(store().Get(kDiamonds), ShownLanguage()));
}

}  // namespace featherfield
