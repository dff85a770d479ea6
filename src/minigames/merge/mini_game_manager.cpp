#include "minigames/merge/mini_game_manager.h"

#include <algorithm>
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
constexpr float kLongestGame = 600;  // A stored length beyond it is damage.

}  // namespace

std::optional<int> LoneLowestLevel(const std::vector<int>& levels) {
  if (levels.empty()) return std::nullopt;
  const int lowest = std::ranges::min(levels);
  return std::ranges::count(levels, lowest) == 1 ? std::optional(lowest) : std::nullopt;
}

void MiniGameManager::Awake() {
  data().SetResolution();
  runtime().localization().AddProvider(*this, *this);
  const float stored = store().Get(kMergeGameSeconds);
  time = fullTime_ = stored > 0 && stored <= kLongestGame ? stored : kMergeGameSeconds.fallback;
  ShowTime();
  ShowCount();
  coinText->SetText(WithThousands(store().Get(kFeathers)));
  rubyText->SetText(WithThousands(store().Get(kDiamonds)));
  createButton->interactable = false;
}

void MiniGameManager::GameStart() {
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
    if (gameOver) co_return;
    if (objCount() >= maxCount) continue;
    const Vec2 at = hand->RandomPoint();
    const int drawn = random().Int(0, foodLevel) + 1;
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

Node& MiniGameManager::CreateDove(int level, Vec2 world) {
  Node& dove = *bus().Basic_GetEvent<DOVE_MANAGER___BASIC__MINI_GAME_DOVE>(level - 1, world);
  gameObjectList.push_back(&dove);
  ShowCount();
  msm->Smoke();
  Spawn(particleObj, world, kParticleSeconds);
  onCreated(dove);
  return dove;
}

void MiniGameManager::Drop(Node& dove) {
  const int level = NameCut(dove.name);
  if (level >= MAX_DOVE_COUNT) return;
  const Vec2 at = dove.WorldPosition();
  for (const Collider* near : Collider::OverlapCircle(runtime(), at, kMergeReach)) {
    Node& other = near->node();
    if (&other == &dove || other.name != dove.name) continue;
    for (Node* parent : {&dove, &other}) {
      std::erase(gameObjectList, parent);
      parent->Destroy();
    }
    onMerged(CreateDove(level + 1, at));
    return;
  }
}

void MiniGameManager::GameResult() {
  gameOver = true;
  hand->SetEnabled(false);
  createButton->interactable = false;
  data().repeatQuest->UpdateRepeatQuestValue(RepeatQuestType::MiniGame, 1);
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
  rubyText->SetText(WithThousands(store().Get(kDiamonds)));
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
  timeText->SetText(OneDecimalText(left) + Localize("초"));
  timeBar->fillAmount = left / fullTime_;
}

void MiniGameManager::ShowCount() {
  objCountText->SetText(std::to_string(objCount()) + " / " + std::to_string(maxCount));
}

}  // namespace featherfield
