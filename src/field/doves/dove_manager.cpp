#include "field/doves/dove_manager.h"

#include <algorithm>
#include <array>

#include "core/app/data_manager.h"
#include "core/hub/prefs.h"
#include "core/tables/resources_manager.h"
#include "field/doves/dove_positions.h"
#include "field/last_dove_to_gold.h"
#include "platform/scene/collider.h"

namespace featherfield {
namespace {

constexpr float kMiniGameDoveRadius = 0.61f;
constexpr int kSeason2TutorialStep = 10;
// Far beyond any capacity. A save that holds more than this on one field is damaged.
constexpr int kMostDovesRebuilt = 200;

}  // namespace

void DoveManager::Basic_Initialize() {
  bus().Basic_SetEvent<DOVE_MANAGER___BASIC__DOVE_LOAD>(*this, [this] { RebuildField(); });
  bus().Basic_SetEvent<DOVE_MANAGER___BASIC__NEW_DOVE>(
      *this, [this](Node& food, int doveNumber) { Hatch(food, doveNumber); });
  bus().Basic_SetEvent<DOVE_MANAGER___BASIC__NEW_DOVE2>(*this, [this](int number, Vec2 world) {
    Particle_Instantiate(world);
    return &AddDiscoveredDove(number, world);
  });
  bus().Basic_SetEvent<DOVE_MANAGER___BASIC__BUY_DOVE>(
      *this, [this](int number, Vec2 world) { return &AddDove(number, world); });
  bus().Basic_SetEvent<DOVE_MANAGER___BASIC__DOVE_MIX>(
      *this, [this](int number, Vec2 world) { return &AddDiscoveredDove(number, world); });
  bus().Basic_SetEvent<DOVE_MANAGER___BASIC__MINI_GAME_DOVE>(*this, [this](int index, Vec2 world) {
    Node& dove = Basic_DoveCreate(index, world, Field_TYPE::MINIGAME0);
    dove.Get<Collider>()->radius = kMiniGameDoveRadius;
    return &dove;
  });
  bus().Basic_SetEvent<DOVE_MANAGER___PARADISE__NEW_DOVE>(*this, [this](int index, Vec2 world) {
    return &Basic_DoveCreate(index, world, Field_TYPE::MINIGAME0);
  });
  bus().Basic_SetEvent<DOVE_MANAGER___PARTICLE__INSTANTIATE>(
      *this, [this](Vec2 world) { Particle_Instantiate(world); });
}

Node& DoveManager::ParentOf(int doveNumber) const {
  return SeasonOf(doveNumber) == SEASON::_2 && Season2_parent ? *Season2_parent : node();
}

Node& DoveManager::Basic_DoveCreate(int doveIndex, Vec2 world, Field_TYPE type) {
  const int number = RM().Dove_GetDove(doveIndex).number;
  Node& dove = doveTemplate(ParentOf(number));
  dove.SetWorldPosition(world);
  dove.Get<Dove>()->Initialize(number, type);
  return dove;
}

Node& DoveManager::Basic_DoveCreateMain(int doveIndex, Vec2 world) {
  Node& dove = Basic_DoveCreate(doveIndex, world, Field_TYPE::IN_GAME);
  dove.Get<Dove>()->Basic_Mutant();
  DoveEat& eat = *dove.Get<DoveEat>();
  eat.coin = amountTemplate(eat.Basic_season());

  PF().doveList.emplace_back(dove);
  eat.SecondCoin(true);
  ++(eat.Basic_season() == SEASON::_1 ? PF().doveCount : PF().Season2Dove_doveCount);
  if (eat.nameNum == MAX_DOVE_COUNT) WelcomeFinalDove();
  PF().DoveCountText();
  return dove;
}

void DoveManager::WelcomeFinalDove() {
  if (store().Get(kAutoExchangeOn)) bus().Basic_GetEvent<GOLD_ITEM___LAST_DOVE_TO_GOLD>();
  Basic_SaveDoveData(MAX_DOVE_COUNT);
  bus().Basic_GetEvent<GOLD_ITEM___AWAKING__BUTTON_ACTIVE_CHECK>();
  if (data().tutorial < kSeason2TutorialStep) {
    data().tutorial = kSeason2TutorialStep;
    data().Save();
    bus().Basic_GetEvent<TUTORIAL___SEASON2__VALUE_PHASE>(kSeason2TutorialStep - 1);
    bus().Basic_GetEvent<TUTORIAL___SEASON2__SWITCH>();
  }
  Instance<LastDoveToGold>()->LastDoveToGold_Check();
  PF().GI->LastDoveCount();
}

Node& DoveManager::AddDove(int doveNumber, Vec2 world) {
  doveNumber = std::min(doveNumber, RM().LastDoveNumber());
  // Counted first: a final dove may be exchanged, and counted off, as it is made.
  PF().CountPlus(kDovesOnField(doveNumber), 1);
  Node& dove = Basic_DoveCreateMain(doveNumber - 1, world);
  KeepPlaces();
  return dove;
}

Node& DoveManager::AddDiscoveredDove(int doveNumber, Vec2 world) {
  Node& dove = AddDove(doveNumber, world);
  const int number = NameCut(dove.name);
  Basic_SaveDoveData(number);
  if (SeasonOf(number) == SEASON::_2) PF().IT->LevelSetting();
  return dove;
}

void DoveManager::KeepPlaces() {
  // Places are stored by level, so a new dove moves those above it: they go in the same commit.
  if (const Handle<DovePositions>& positions = Instance<DovePositions>()) positions->DovePosSave();
}

void DoveManager::Basic_SaveDoveData(int doveNumber) {
  if (store().Get(kDoveFound(doveNumber))) return;
  store().SetAndSave(kDoveFound(doveNumber), true);
  // Food can hatch levels out of order, and the record must not fall then.
  PF().nowDoveCount = std::max(PF().nowDoveCount, doveNumber);
  PF().GPGSChange(kHighestDove, PF().nowDoveCount);
  PF().RevealSecondText();

  PF().book->DogamSet(doveNumber);
  PF().TP->Tro_NewDove();
  PF().DB->DoveBuyPanel();
}

void DoveManager::Hatch(const Node& food, int doveNumber) {
  --PF().doveCount;  // The food has been holding the dove's place.
  // Counted in the save, and placed, when the food was thrown.
  Basic_DoveCreateMain(doveNumber - 1, food.WorldPosition());
  Basic_SaveDoveData(doveNumber);
  KeepPlaces();
  Particle_Instantiate(food.WorldPosition());
  if (ShownSeason() == SEASON::_1) PF().SM->Smoke();
}

void DoveManager::RebuildField() {
  std::array room{kMostDovesRebuilt, kMostDovesRebuilt};
  int place = 0;
  for (int number = 1; number <= RM().LastDoveNumber(); ++number) {
    // Read once: the automatic exchange lowers the stored count as final doves are made.
    const int stored = store().Get(kDovesOnField(number));
    int& roomLeft = room[static_cast<int>(SeasonOf(number))];
    const int count = std::clamp(stored, 0, roomLeft);
    if (count != stored) store().SetAndSave(kDovesOnField(number), count);
    roomLeft -= count;

    for (int made = 0; made < count; ++made) {
      Basic_DoveCreateMain(number - 1, ParentOf(number).WorldPosition() + StoredPlace(++place));
    }
    // Food is its dove in the save from the throw on: a game ended before the hatch leaves that
    // dove here undiscovered.
    if (count > 0) Basic_SaveDoveData(number);
  }
}

Vec2 DoveManager::StoredPlace(int place) {
  constexpr float kUnset = 1e-10f;  // Squared lengths, both.
  constexpr float kAbsurd = 1e4f;
  constexpr float kLeftmost = -4;

  const Vec2 stored = store().Get(kDovePosition(place));
  if (stored.SquaredLength() >= kUnset && stored.SquaredLength() < kAbsurd) {
    return {stored.x < kLeftmost ? 0 : stored.x, stored.y};
  }
  const Vec2 fresh = data().RandomFieldPoint();
  store().SetAndSave(kDovePosition(place), fresh);
  return fresh;
}

}  // namespace featherfield
