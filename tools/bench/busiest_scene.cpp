/*
 * Builds the heaviest scene for the benchmarks and lists the panels and games that can be opened
 * over it. PrepareLateGame writes the save, and the BusiestScene constructor starts a game on it,
 * puts doves on both fields and notes in fault_ whatever did not come about. A caller then takes
 * an Opening from the table, brings it up through its functions, lets WarmUp run until the game
 * has finished preparing, and returns with Close. Step moves the game on and Draw makes the
 * picture, so that either can be timed without the other.
 */
#include "busiest_scene.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "core/app/data_manager.h"
#include "core/hub/prefs.h"
#include "core/tables/season2_item_data.h"
#include "core/upward_calls.h"
#include "field/burning/burning.h"
#include "field/creatures/creature_table.h"
#include "minigames/dig/season2_treasure.h"
#include "minigames/whack/whack_a_mole.h"
#include "progression/backgrounds/collect_background_manager.h"
#include "shell/contents_tabs.h"
#include "shell/panels.h"

namespace featherfield {
namespace {

constexpr int kPastEveryTutorial = 31;
constexpr int kAboveTheTopLevel = 1000;
constexpr int kLongAgo = 100'000;  // Seconds counted: more than any cool-down.
constexpr int kAllDay = 100'000;   // Seconds of burning, and of dancing.

Panels& PanelsOf(Runtime& game) { return *game.Instance<Panels>(); }

void BackToField(Runtime& game) { game.Instance<DataManager>()->LoadScene(kMainScene); }

// One plain function for each popup name: an Opening holds bare function pointers, which have no
// room for the name.
template <PANEL_NAME kName>
void Popup(Runtime& game) {
  PanelsOf(game).Panel_ActivePanvel(kName);
}

// Each game is reached from the Games panel of its field, the merge game from its page there.
void GamesPanel(Runtime& game) { PanelsOf(game).ContentsActivePanel(); }
// The page is a tab of the Games panel, so the panel has to be opened first.
void MergeGamePage(Runtime& game) {
  constexpr int kMergeGamePage = 1;
  GamesPanel(game);
  game.Instance<ContentsTabs>()->ContentsSeason1_Active(kMergeGamePage);
}

// As the player reaches them: the tabs by their buttons, the rest as their owners show them.
const Opening kOpenings[] = {
    {"Upgrades", [](Runtime& game) { PanelsOf(game).ItemActivePanel(); }},
    {"DoveShop", [](Runtime& game) { PanelsOf(game).DovebuyActivePanel(); }},
    {"Book", [](Runtime& game) { PanelsOf(game).DogamActivePanel(); }},
    {"Quests", [](Runtime& game) { PanelsOf(game).QuestActivePanel(); }},
    {"Trophies", [](Runtime& game) { PanelsOf(game).TrophyActivePanel(); }},
    {"Settings", [](Runtime& game) { PanelsOf(game).SettingActivePanel(); }},
    {"Cloud", [](Runtime& game) { PanelsOf(game).CloudActivePanel(); }},
    {"DiamondShop", [](Runtime& game) { PanelsOf(game).DiaMarketActivePanel(); }},
    {"Games", [](Runtime& game) { PanelsOf(game).ContentsActivePanel(); }},
    {"Burning", [](Runtime& game) { PanelsOf(game).BurningAcativePanel(); }},
    {"MutantSummary", [](Runtime& game) { PanelsOf(game).MutantSummaryAcativePanel(); }},
    {"NewDove", [](Runtime& game) { game.Instance<Prefs>()->book->DogamSet(MAX_DOVE_COUNT); }},
    {"Collection",
     [](Runtime& game) { game.Instance<CollectBackGroundManager>()->OpenCollection(); }},
    {"Gift", Popup<PANEL_NAME::GIFT>},
    {"Exit", Popup<PANEL_NAME::POP_UP__EXIT2>},
    {"Advert", Popup<PANEL_NAME::POP_UP__AD>},
    {"Review", Popup<PANEL_NAME::POP_UP__REVIEW>},
    {"Promotion", Popup<PANEL_NAME::POP_UP__GLIMMOR>},
    {"Cupid", Popup<PANEL_NAME::POP_UP__CUPID_CHECK>},
    {"MergeGamePopup", Popup<PANEL_NAME::POP_UP__MINI_GAME>},
    {"Factory", Popup<PANEL_NAME::POP_UP__FACTORY>},
    {"Language", Popup<PANEL_NAME::POP_UP__LANGUAGE>},
    {"FirstFreeDiamonds", Popup<PANEL_NAME::POP_UP__FIRST_FREE_DIA>},
    {"Wandering", Popup<PANEL_NAME::POP_UP__MOVE_ON_OFF>},
    {"Merging", Popup<PANEL_NAME::POP_UP__PLUS_ON_OFF>},
    {"AutoGold", Popup<PANEL_NAME::POP_UP__AUTO_LAST_DOVE_TO_GOLD>},
    {"FactoryWarning", Popup<PANEL_NAME::POP_UP__FACTORY_WARNING>},
    {"Social", Popup<PANEL_NAME::POP_UP__FACE_BOOK>},
    {"Attendance", Popup<PANEL_NAME::POP_UP__ATTENDANCE_CHECK>},
    {"Season2Games", Popup<PANEL_NAME::POP_UP__SEASON2_MINI_GAME>},
    {"BackgroundSelect", Popup<PANEL_NAME::POP_UP__BACKGROUND_SELECT>},
    {"BackgroundBuy", Popup<PANEL_NAME::POP_UP__BACKGROUND_BUY>},
    {"Mutant", Popup<PANEL_NAME::POP_UP__MUTANT>},
    {"Dig", [](Runtime& game) { game.Instance<Season2Treasure>()->Basic_GameEnter(); },
     [](Runtime& game) { game.Instance<Season2Treasure>()->Basic_GameExit(); }, GamesPanel, true},
    {"Whack", [](Runtime& game) { game.Instance<WhackAMole>()->Basic_GameEnter(); },
     [](Runtime& game) { game.Instance<WhackAMole>()->Basic_GameExit(false); }, GamesPanel, true},
    {"MergeGame", [](Runtime& game) { game.Instance<DataManager>()->LoadScene(kMergeGameScene); },
     BackToField, MergeGamePage},
    {"Challenge", [](Runtime& game) { game.Instance<DataManager>()->LoadScene(kChallengeScene); },
     BackToField, GamesPanel},
};

}  // namespace

// Must run before the driver starts, as the constructor does it, so that the game loads these
// values with its save.
void PrepareLateGame(SaveStore& store) {
  store.Set(kTutorialStep, kPastEveryTutorial);
  store.Set(kFirstConnect, -1);
  store.Set(kFirstFoodDue, false);
  store.Write("ATTENDANCE_CHECK__IS_AUTO_CHECK", false);
  store.Set(kSeason2Open, true);
  store.Set(kMutantFound(1), true);
  store.Set(kPeckSeconds, 1);
  store.Set(LevelKey(SEASON2_ITEMS::DOVETIME), kAboveTheTopLevel);
  // Goes 61 numbers past the last season-1 dove, as many as the constructor puts on the season-2
  // field by default. The highest dove is overwritten in each pass and ends at the last number.
  for (int number = 1; number <= MAX_DOVE_COUNT + BusiestScene::kTopCapacity; ++number) {
    store.Set(kDoveFound(number), true);
    store.Set(kHighestDove, number);
  }
  store.Set(kBeaverLevel, 1);
  store.Set(kBeaverSeconds, kLongAgo);
  store.Set(kBurningSeconds, kAllDay);
}

// The driver is given the path of folder_, so folder_ must stay declared before driver_ in the
// class; members are built in that order and destroyed in reverse.
BusiestScene::BusiestScene(int dovesOnEachField)
    : driver_({.dataFolder = folder_.Path(), .asInWindow = true}) {
  PrepareLateGame(driver_.store());
  driver_.Start();
  driver_.Frame();
  DataManager& data = *game().Instance<DataManager>();
  data.LoadScene(kMainScene);
  // The scene gets a second to settle before its Prefs are changed and doves are added.
  driver_.Wait(1);
  Prefs& hub = *game().Instance<Prefs>();
  hub.beaverTimePlus = kAllDay;  // Read when the dance begins, after the banner.
  // Burning hatches food up to the capacity, so this keeps the count of season-1 doves.
  hub.maxCountPlus += dovesOnEachField - hub.Capacity(SEASON::_1);

  // A frame apart, so that they peck out of step and nearly every frame has a commit.
  const ScriptBridge& bus = game().Shared<ScriptBridge>();
  for (int i = 0; i < dovesOnEachField; ++i) {
    // Season 1 gets the numbers 1 to MAX_DOVE_COUNT - 1 and then starts again at 1, so the top
    // dove is never placed. Season 2 gets a different number for every dove.
    for (const int number : {1 + i % (MAX_DOVE_COUNT - 1), kFirstSeason2Dove + i}) {
      // Each season has its own place in the world, so the random point is added to the position
      // of the field that the number belongs to.
      const Vec2 field =
          bus.Basic_GetEvent<FIELD_MANAGER___BASIC__GET_FIELD_POSITION>(SeasonOf(number)).value();
      bus.Basic_GetEvent<DOVE_MANAGER___BASIC__BUY_DOVE>(number, field + data.RandomFieldPoint());
      driver_.Frame();
    }
  }
  bus.Basic_GetEvent<FIELD_MANAGER___BASIC__ACTIVE_FIELD>(SEASON::_1);
  // Three seconds for the dance and the burning to begin; the checks below would otherwise look
  // too early.
  driver_.Wait(3);

  // The faults add up, so one run names everything that is wrong.
  if (!hub.beaverHamster) fault_ += "the beaver is not dancing; ";
  if (!hub.isBurning) fault_ += "burning mode is off; ";
  // Burning merges pairs as they meet and hatches food to fill the gaps, so season 1 runs a little
  // short of the capacity now and then.
  constexpr int kMostMissing = 5;
  // With 61 asked for, 56 season-1 doves still pass, as 56 + 5 is 61, and 55 are a fault. Season 2
  // has no such allowance and must have all 61.
  if (hub.doveCount + kMostMissing < dovesOnEachField ||
      hub.Season2Dove_doveCount < dovesOnEachField) {
    fault_ += "doves are missing; ";
  }
}

int BusiestScene::doves() { return static_cast<int>(game().Instance<Prefs>()->doveList.size()); }

SdlRenderer& BusiestScene::renderer() {
  // The cast is to a reference, so it throws std::bad_cast if the game runs on another renderer.
  return dynamic_cast<SdlRenderer&>(game().services().renderer);
}

std::span<const Opening> Openings() { return kOpenings; }

// Uses the opening's own way out if it has one, else the back arrow, then plays on without drawing
// until the field is updating again. That may take ten seconds of game time at most; after that it
// throws with the name of the opening.
void BusiestScene::Close(const Opening& opening) {
  (opening.close ? opening.close
                 : [](Runtime& game) { PanelsOf(game).Panel_BackArrowBtn(); })(game());
  constexpr int kMostFrames = 10 * Driver::kFramesPerSecond;
  for (int frame = 0; frame < kMostFrames; ++frame) {
    // Steps before the first check, so that the close has a frame to take effect before the phase
    // is believed.
    Step();
    // Looked up again in each frame and tested before use, because closing a game can load the
    // main scene anew.
    const Handle<Prefs>& hub = game().Instance<Prefs>();
    if (hub && hub->Basic_updatePhase == UPDATE_PHASE::UPDATE) return;
  }
  throw std::runtime_error(std::string("no way back to the field from ") + opening.name);
}

std::pair<double, int> BusiestScene::WarmUp() {
  constexpr int kLeast = 30;  // The field's own pictures have settled by then.
  constexpr int kMost = 60 * Driver::kFramesPerSecond;
  double slowest = 0;
  int frames = 0;
  // Thirty frames are played in any case, and more only while the game is still preparing: if that
  // ends at frame 12, the count is 30, and if at frame 200, it is 200. The limit of a minute of
  // frames stops a preparation that never ends, so a count of kMost can mean that it was still
  // going on.
  for (; frames < kLeast || (game().IsPreparing() && frames < kMost); ++frames) {
    // Logic and drawing are timed together, as one whole frame.
    const auto start = std::chrono::steady_clock::now();
    Step();
    Draw();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    slowest = std::max(slowest, took.count());
  }
  return {slowest, frames};
}

// The constructor leaves season 1 showing, so this is called after it and holds until a field is
// made active again.
void BusiestScene::ShowSeason2() {
  game().Shared<ScriptBridge>().Basic_GetEvent<FIELD_MANAGER___BASIC__ACTIVE_FIELD>(SEASON::_2);
}

void BusiestScene::Draw() {
  game().Draw();
  // Without this wait a clock around Draw could stop before the pixels are done, and WarmUp would
  // answer too short a time.
  renderer().Finish();
}

}  // namespace featherfield
