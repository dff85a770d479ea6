/*
 * Runs one timed round as two routines that GameStart sets off together: Spawner adds a dove every
 * 0.4 s while there is room, and Timer counts down in steps of 0.1 s and then calls GameResult.
 * Doves from the spawner, the button and merges all go through CreateDove, which finds a clear
 * spot and adds them to gameObjectList. The count, the search for room and the final score all
 * read that list, so it has to change with every dove made or destroyed. A dove's level is read
 * back from its node's name.
 */
#include "minigames/merge/mini_game_manager.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "core/app/data_manager.h"
#include "core/hub/prefs.h"
#include "core/numbers/count_text.h"
#include "core/numbers/saturating.h"
#include "core/tables/dove_data.h"
#include "field/doves/dove_manager.h"
#include "minigames/minigame_keys.h"
#include "platform/scene/collider.h"
#include "platform/services/random.h"

namespace featherfield {
namespace {

constexpr double kTickSeconds = 0.1;
constexpr double kSpawnSeconds = 0.4;
constexpr float kMergeReach = 0.4f;
constexpr float kElbowRoom = 1.0f;   // Between two doves, well beyond the reach of a merge.
constexpr float kLongestGame = 600;  // A stored length beyond it is damage.

}  // namespace

// Levels 1, 2, 2 give 1, while 1, 1, 2 give nothing, as the lowest pair can already merge.
std::optional<int> LoneLowestLevel(const std::vector<int>& levels) {
  if (levels.empty()) return std::nullopt;
  const int lowest = std::ranges::min(levels);
  return std::ranges::count(levels, lowest) == 1 ? std::optional(lowest) : std::nullopt;
}

void MiniGameManager::Awake() {
  data().SetResolution();
  runtime().localization().AddProvider(*this, *this);
  const float stored = store().Get(kMergeGameSeconds);
  // Anything out of range, NaN included, takes the fallback, which keeps a stored 0 from becoming
  // ShowTime's divisor.
  time = fullTime_ = stored > 0 && stored <= kLongestGame ? stored : kMergeGameSeconds.fallback;
  ShowTime();
  ShowCount();
  coinText->SetText(WithThousands(store().Get(kFeathers), ShownLanguage()));
  rubyText->SetText(WithThousands(store().Get(kDiamonds), ShownLanguage()));
  createButton->interactable = false;
}

void MiniGameManager::GameStart() {
  // A second press would otherwise start a second timer and spawner.
  if (std::exchange(started_, true)) return;
  // Due from here on, so that leaving early is no way around it.
  store().Set(kMergeGameCoolingDown, true);
  store().SetAndSave(kMergeGamesPlayed, SaturatingAdd(store().Get(kMergeGamesPlayed), 1));
  msm->BuyBTN();
  startPopup->SetActive(false);
  createButton->interactable = true;
  StartRoutine(Timer());
  StartRoutine(Spawner());
}

Routine MiniGameManager::Timer() {
  constexpr auto kTick = static_cast<float>(kTickSeconds);
  // Repeated subtraction of 0.1 drifts, so the loop ends within half a tick of 0; a test against 0
  // itself could cost one tick too many.
  do {
    co_await Seconds(kTickSeconds);
    time -= kTick;
    ShowTime();
  } while (time > kTick / 2);
  GameResult();
}

Routine MiniGameManager::Spawner() {
  const int foodLevel = std::clamp(store().Get(kFoodLevel), 1, MAX_DOVE_COUNT);
  while (true) {
    co_await Seconds(kSpawnSeconds);
    // The round can end while this routine is waiting, so the flag is checked after each wait.
    if (gameOver) co_return;
    if (objCount() >= maxCount) continue;
    const Vec2 at = hand->RandomPoint();
    const int drawn = random().Int(0, foodLevel) + 1;
    // Only the dove that takes the field from 9 to 10 may be swapped for a twin: if a single 1 is
    // the lowest there, the new dove is a 1 whatever was drawn.
    CreateDove(objCount() == maxCount - 1 ? LoneLowestLevel(Levels()).value_or(drawn) : drawn, at);
  }
}

void MiniGameManager::ObjOneCreateTouch() {
  if (objCount() >= maxCount) {
    StartRoutine(FlashRed(objCountText));
  } else if (!gameOver) {
    CreateDove(1, hand->RandomPoint());
  }
}

Vec2 MiniGameManager::ClearSpotNear(Vec2 world, const Node* dove) const {
  constexpr int kDirections = 16;
  constexpr int kRings = 30;
  constexpr float kRingStep = 0.15f;
  const auto isClear = [&](Vec2 spot) {
    // The dove being dropped is left out, or it would block its own place.
    return hand->IsOnGround(spot) && std::ranges::none_of(gameObjectList, [&](const Node* other) {
             return other != dove && (other->WorldPosition() - spot).Length() < kElbowRoom;
           });
  };
  if (isClear(world)) return world;
  // Tries 16 directions on rings 0.15 apart, nearest ring first, out to 30 * 0.15 = 4.5.
  for (int ring = 1; ring <= kRings; ++ring) {
    for (int direction = 0; direction < kDirections; ++direction) {
      const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(direction) /
                          static_cast<float>(kDirections);
      const Vec2 spot =
          world + Vec2{std::cos(angle), std::sin(angle)} * (static_cast<float>(ring) * kRingStep);
      if (isClear(spot)) return spot;
    }
  }
  return world;  // No room anywhere near: it may cover one after all.
}

Node& MiniGameManager::CreateDove(int level, Vec2 requested) {
  const Vec2 world = ClearSpotNear(requested);
  // The event takes the level counted from 0, while the game counts from 1.
  Node& dove = *bus().Basic_GetEvent<DOVE_MANAGER___BASIC__MINI_GAME_DOVE>(level - 1, world);
  gameObjectList.push_back(&dove);
  ShowCount();
  msm->Smoke();
  Spawn(particleObj, world, kParticleSeconds);
  onCreated(dove);
  return dove;
}

Node* MiniGameManager::TwinUnder(const Node& dove) const {
  // The top level has nothing to merge into.
  if (NameCut(dove.name) >= MAX_DOVE_COUNT) return nullptr;
  for (const Collider* near :
       Collider::OverlapCircle(runtime(), dove.WorldPosition(), kMergeReach)) {
    Node& other = near->node();
    if (&other != &dove && other.name == dove.name) return &other;
  }
  return nullptr;
}

void MiniGameManager::Drop(Node& dove) {
  const Vec2 at = dove.WorldPosition();
  Node* twin = TwinUnder(dove);
  if (!twin) return dove.SetWorldPosition(ClearSpotNear(at, &dove));
  // Read before the loop destroys the dove that carries the name.
  const int level = NameCut(dove.name);
  for (Node* parent : {&dove, twin}) {
    // Both leave the list before CreateDove runs, so they neither block the new dove's spot nor
    // count towards the total it shows.
    std::erase(gameObjectList, parent);
    parent->Destroy();
  }
  onMerged(CreateDove(level + 1, at));
}

void MiniGameManager::GameResult() {
  gameOver = true;
  hand->SetEnabled(false);
  createButton->interactable = false;
  data().repeatQuest->UpdateRepeatQuestValue(RepeatQuestType::MiniGame, 1);
  // Only doves still on the field count, and an empty field leaves best_ at 0, which pays nothing.
  // It is set before the texts below, since ParameterValue supplies it to them.
  for (const int level : Levels()) best_ = std::max(best_, level);

  PopUpOnOff(false);
  resultPopup->SetActive(true);
  resultText->SetText(Localize("최고 둘기 {minigame_dove}단계"));
  resultRubyText->SetText("+" + std::to_string(best_));
  if (best_ == 0) return;

  resultImage->picture = DovePicture(best_);
  msm->Dia();
  if (best_ > store().Get(kMergeGameBest)) {
    store().Set(kMergeGameBest, best_);
    resultText->SetText(resultText->text() + "\n<color=#3c9440>" + Localize("최고 기록!") +
                        "</color>");
  }
  store().SetAndSave(kDiamonds, SaturatingAdd(store().Get(kDiamonds), best_));
  rubyText->SetText(WithThousands(store().Get(kDiamonds), ShownLanguage()));
}

void MiniGameManager::MainSceneMove() { data().LoadScene(kMainScene); }

std::string MiniGameManager::ParameterValue(std::string_view name) const {
  return name == "minigame_dove" ? std::to_string(best_) : "";
}

std::vector<int> MiniGameManager::Levels() const {
  std::vector<int> levels;
  for (const Node* dove : gameObjectList) levels.push_back(NameCut(dove->name));
  return levels;
}

void MiniGameManager::ShowTime() {
  const float left = std::max(time, 0.0f);
  timeText->SetText(OneDecimalText(left, ShownLanguage()) + Localize("초"));
  timeBar->fillAmount = left / fullTime_;
}

void MiniGameManager::ShowCount() {
  objCountText->SetText(std::to_string(objCount()) + " / " + std::to_string(maxCount));
}

}  // namespace featherfield
