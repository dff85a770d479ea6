// The slowest frame while each panel, popup and screen is first shown, over the busiest field.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "busiest_scene.h"
#include "core/app/data_manager.h"
#include "core/hub/prefs.h"
#include "core/upward_calls.h"
#include "minigames/dig/season2_treasure.h"
#include "minigames/whack/whack_a_mole.h"
#include "progression/backgrounds/collect_background_manager.h"
#include "playtest/screen.h"
#include "shell/panels.h"
#include "support/temp_folder.h"

namespace featherfield {
namespace {

constexpr int kWarmUpFrames = 30;
constexpr int kFramesShown = 60;  // A second: every opening tween is over.

using Open = void (*)(Runtime&);

// Each frame is its logic and its drawing; the first also the call that opens.
double SlowestFrameMs(BusiestScene& scene, int frames, Open open = nullptr) {
  double slowest = 0;
  for (int frame = 0; frame < frames; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    if (open && frame == 0) open(scene.game());
    scene.Step();
    scene.Draw();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    slowest = std::max(slowest, took.count());
  }
  return slowest;
}

void FirstOpen(benchmark::State& state, Open open) {
  for (auto _ : state) {
    BusiestScene scene;
    if (!scene.fault().empty()) return state.SkipWithError(scene.fault().c_str());
    state.counters["field_ms"] = SlowestFrameMs(scene, kWarmUpFrames);
    state.counters["open_ms"] = SlowestFrameMs(scene, kFramesShown, open);
  }
}

Panels& PanelsOf(Runtime& game) { return *game.Instance<Panels>(); }

template <PANEL_NAME kName>
void Popup(Runtime& game) {
  PanelsOf(game).Panel_ActivePanvel(kName);
}

struct Opening {
  const char* name;
  Open open;
};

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
    {"Dig", [](Runtime& game) { game.Instance<Season2Treasure>()->Basic_GameEnter(); }},
    {"Whack", [](Runtime& game) { game.Instance<WhackAMole>()->Basic_GameEnter(); }},
    {"MergeGame", [](Runtime& game) { game.Instance<DataManager>()->LoadScene(kMergeGameScene); }},
    {"Challenge", [](Runtime& game) { game.Instance<DataManager>()->LoadScene(kChallengeScene); }},
};

bool CanTap(Runtime& game, std::string_view action) {
  return std::ranges::any_of(ButtonsOnScreen(game),
                             [&](const Screen::Spot& button) { return button.name == action; });
}

// From the start of the program through the logo, the intro and the title meadow, then into two full
// fields as they come back from the save.
void Intro(benchmark::State& state) {
  constexpr int kMostFrames = 60 * Driver::kFramesPerSecond;
  for (auto _ : state) {
    const TempFolder folder;
    Driver driver({.dataFolder = folder.Path()});
    PrepareLateGame(driver.store());
    for (const int number : {MAX_DOVE_COUNT - 1, kFirstSeason2Dove}) {
      driver.store().Set(kDovesOnField(number), BusiestScene::kTopCapacity);
    }
    driver.Start();
    auto& renderer = dynamic_cast<SdlRenderer&>(driver.runtime().services().renderer);
    const auto timed = [&](auto&& play) {
      const auto start = std::chrono::steady_clock::now();
      play();
      driver.runtime().Draw();
      renderer.Finish();
      return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
          .count();
    };

    double title = 0;
    int frames = 0;
    for (; !CanTap(driver.runtime(), "OnStartButtonClick") && frames < kMostFrames; ++frames) {
      title = std::max(title, timed([&] { driver.Frame(); }));
    }
    if (frames == kMostFrames) return state.SkipWithError("the start button never came");
    const std::vector<Screen::Spot> buttons = ButtonsOnScreen(driver.runtime());
    const Screen::Spot start =
        *std::ranges::find(buttons, "OnStartButtonClick", &Screen::Spot::name);
    double field = timed([&] { driver.Press(start.point); });
    field = std::max(field, timed([&] { driver.Release(); }));
    for (int frame = 0; frame < kFramesShown * 3; ++frame) {
      field = std::max(field, timed([&] { driver.Frame(); }));
    }
    if (driver.runtime().SceneIndex() != kMainScene) return state.SkipWithError("no field came");
    state.counters["title_ms"] = title;
    state.counters["field_ms"] = field;
  }
}
BENCHMARK(Intro)->Name("Open/IntroAndField")->Iterations(1)->Unit(benchmark::kMillisecond);

[[maybe_unused]] const bool kRegistered = [] {
  for (const Opening& opening : kOpenings) {
    benchmark::RegisterBenchmark((std::string("Open/") + opening.name).c_str(), FirstOpen,
                                 opening.open)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace featherfield
