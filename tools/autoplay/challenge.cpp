#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "autoplay/habits.h"
#include "autoplay/player.h"
#include "autoplay/reading.h"

// The feather challenge: with each tap every dove of the field gathers its level in feathers, and a
// stage is cleared by filling its bar within 30 s. Stages pay diamonds, and the starred ones a
// treasure that raises every peck. It costs nothing and has no cool-down, so the player goes
// whenever its flock has grown enough for the next stage, and presses and holds as the game
// suggests.
namespace featherfield {
namespace {

using namespace habits;

// What the field's doves gather with one tap: the sum of their levels.
std::int64_t FlockWorth(const Screen& screen) {
  std::int64_t worth = 0;
  for (const Screen::Spot& thing : screen.things) worth += DoveLevel(thing.name).value_or(0);
  return worth;
}

}  // namespace

void AttentivePlayer::PlayChallenge() {
  const Screen field = Look();
  if (highest_ < kChallengeDove || !FindButton(field, "Food_ButtonUp")) return;
  // The last try showed what the next stage needs; until the flock is worth it, going is no use.
  if (challengeNeeds_ && FlockWorth(field) < *challengeNeeds_) return;
  if (!TapButton(field, "ContentsActivePanel")) return;
  Wait(0.5);
  if (!TapButton(Look(), "ContentsSeason1_Active:0")) return ClosePanels();
  Wait(0.5);
  LookAtTreasures();
  if (!TapButton(Look(), "PanelActive")) return ClosePanels();
  for (int second = 0; second < 10 && Look().scene != "Paradise"; ++second) Wait(1);
  if (Look().scene != "Paradise") return ClosePanels();
  Wait(0.5);
  TapButton(Look(), "StartPopupOff");  // The card that says how to play.
  Wait(0.3);

  // The dove list says what each tap is worth.
  std::optional<std::int64_t> perTap;
  if (TapButton(Look(), "InfoBtn")) {
    Wait(0.3);
    perTap = ReadCountAfter(Look(), "Feathers per tap: ");
    TapButton(Look(), "InfoBtn");
    Wait(0.3);
  }
  for (int attempt = 0; perTap && attempt < kChallengeStagesAtOnce; ++attempt) {
    const std::optional<Fraction> bar = ReadGauge(Look());
    if (!bar) break;
    const auto needs = static_cast<std::int64_t>(
        std::ceil(static_cast<double>(bar->of) / static_cast<double>(kChallengeTaps)));
    if (*perTap < needs) {
      challengeNeeds_ = needs;
      Note("the challenge's next stage needs a flock worth " + std::to_string(needs) +
           " a tap; this one is worth " + std::to_string(*perTap));
      break;
    }
    if (!TryChallengeStage()) {
      // The flock fell short after all: it has to grow before the next try.
      challengeNeeds_ = *perTap + 1;
      break;
    }
  }
  TapButton(Look(), "SceneChange");
  for (int second = 0; second < 10 && Look().scene != "GameScene"; ++second) Wait(1);
}

bool AttentivePlayer::TryChallengeStage() {
  if (!TapButton(Look(), "StartBtn")) return false;
  ++result_.gamesPlayed["challenge"];
  Wait(0.3);
  const Screen ready = Look();
  const Screen::Spot* pad = FindButton(ready, "EatTouch");
  if (!pad) return false;
  // Held from the countdown on: the repeats count once it says go.
  const Vec2 point = pad->point;
  driver_.Press(point);
  played_ += 1.0 / Driver::kFramesPerSecond;
  Screen screen = Look();
  for (int second = 0; second < 40; ++second) {
    if (FindButton(screen, "ResultBtn") || FindButton(screen, "ResultBtnFail")) break;
    Wait(1);
    screen = Look();
  }
  driver_.Release();
  played_ += 1.0 / Driver::kFramesPerSecond;

  if (TapButton(screen, "ResultBtnFail")) {
    const std::optional<Fraction> bar = ReadGauge(screen);
    Note("fails a challenge stage" +
         (bar ? ", " + std::to_string(bar->have) + " feathers short" : std::string()));
    Wait(0.5);
    return false;
  }
  if (!FindButton(screen, "ResultBtn")) return false;
  ++result_.stagesCleared;
  std::string stage;
  std::string prize = "10 diamonds";
  for (const Screen::Label& label : screen.texts) {
    if (label.text.starts_with("Stage ") && label.text.ends_with(" result")) stage = label.text;
    const std::size_t won = label.text.find(" is yours!\n");
    if (won == std::string::npos) continue;
    prize = label.text.substr(0, won);
    ++result_.treasuresWon;
    treasuresToSee_.push_back(prize);
  }
  Note("challenge: " + stage + ", " + prize);
  TapButton(screen, "ResultBtn");
  Wait(1.5);  // The diamonds fly to the counter.
  return true;
}

void AttentivePlayer::LookAtTreasures() {
  // A treasure just won is worth a look: its cell in the treasure panel tells what it gives.
  if (treasuresToSee_.empty() || !TapButton(Look(), "TreasurePanelOpen")) return;
  Wait(0.5);
  for (int treasure = 0; TapButton(Look(), "TreasureTextBtn:" + std::to_string(treasure));
       ++treasure) {
    Wait(0.2);
    for (const Screen::Label& label : Look().texts) {
      for (const std::string& name : treasuresToSee_) {
        if (label.text.starts_with(name + ": ")) Note("treasure " + label.text);
      }
    }
  }
  treasuresToSee_.clear();
  TapButton(Look(), "OnAnyButtonClick");
  Wait(0.3);
}

}  // namespace featherfield
