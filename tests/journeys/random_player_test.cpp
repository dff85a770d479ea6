#include <array>
#include <cstdlib>
#include <deque>
#include <map>
#include <random>
#include <string>

#include "core/app/data_manager.h"
#include "core/season.h"
#include "core/tables/resources_manager.h"
#include "field/food/food.h"
#include "support/journey.h"

namespace featherfield {
namespace {

// A player who taps, drags, goes back and starts again at random, on a new, a middling and a late
// save. After every step no currency is below zero and the stored counts of the doves are the
// doves on the field. FEATHERFIELD_PLAY_SECONDS sets how long each plays, in game time, and
// FEATHERFIELD_PLAY_SEED picks other moves.
enum class Save { kNew, kMiddling, kLate };

constexpr double kCheckSeconds = 3600;  // Under a minute for each save, with the sanitizers.
// Longer than loading, an advert and any animation take, with nothing to tap.
constexpr double kDeadEndSeconds = 60;
constexpr std::size_t kStepsRemembered = 30;

double FromEnvironment(const char* name, double fallback) {
  const char* text = std::getenv(name);
  return text ? std::strtod(text, nullptr) : fallback;
}

class RandomPlayer : public Journey, public testing::WithParamInterface<Save> {
 protected:
  void Prepare(Save save) {
    if (save == Save::kNew) return;
    PrepareReturningPlayer();
    store().Set(kFeathers, 50'000);
    store().Set(kDiamonds, 200);
    PrepareDoves(6, 3);
    PrepareDoves(14, 2);
    if (save == Save::kMiddling) return;
    PrepareSeason2Open();
    PrepareDoves(58, 2);
    PrepareDoves(63, 3);
    store().Set(kFeathers, 4'000'000'000'000);
    store().Set(kSilverFeathers, 900'000);
    store().Set(kGoldenFeathers, 40);
  }

  // One random move, and what it was.
  std::string Step() {
    // In four hundredths: starting again is rare, since each start loads for seconds.
    const int roll = std::uniform_int_distribution<int>(0, 399)(moves_);
    const std::vector<Screen::Spot> buttons = ButtonsOnScreen(runtime());
    const std::vector<Screen::Spot> things = ThingsOnScreen(runtime());
    const auto pick = [this](const std::vector<Screen::Spot>& spots) -> const Screen::Spot& {
      return spots[std::uniform_int_distribution<std::size_t>(0, spots.size() - 1)(moves_)];
    };
    if (roll < 200 && !buttons.empty()) {
      const Screen::Spot& button = pick(buttons);
      driver().Tap(button.point);
      return "tap " + button.name;
    }
    if (roll < 280 && !things.empty()) {
      const Screen::Spot& from = pick(things);
      const Screen::Spot& to = pick(things);
      driver().Drag(from.point, to.point);
      return "drag " + from.name + " onto " + to.name;
    }
    if (roll < 312) {
      const Vec2 point{std::uniform_real_distribution<float>(0, 540)(moves_),
                       std::uniform_real_distribution<float>(0, 960)(moves_)};
      driver().Tap(point);
      return "tap anywhere";
    }
    if (roll < 332) {
      Back();
      return "back";
    }
    if (roll == 332) {
      driver().Quit();
      driver().Start();
      return "quit and start again";
    }
    if (roll == 333) {
      driver().Kill();
      driver().Start();
      return "kill and start again";
    }
    const double seconds = std::uniform_real_distribution<double>(0.1, 4)(moves_);
    Wait(seconds);
    return "wait " + std::to_string(seconds);
  }

  // What is wrong with the save or the field now; empty when nothing is.
  std::string Fault() {
    std::string fault;
    for (const auto& balance : {kFeathers, kSilverFeathers}) {
      if (store().Get(balance) < 0) fault += std::string(balance.name) + " is negative. ";
    }
    for (const auto& balance : {kDiamonds, kGoldenFeathers}) {
      if (store().Get(balance) < 0) fault += std::string(balance.name) + " is negative. ";
    }
    const Handle<Prefs>& hub = runtime().Instance<Prefs>();
    if (!hub || hub->Basic_updatePhase != UPDATE_PHASE::UPDATE) return fault;

    std::map<int, int> onField;
    for (const Handle<Node>& dove : hub->doveList) {
      if (!dove) return fault + "A dove on the list is gone. ";
      ++onField[NameCut(dove->name)];
    }
    // Thrown food is stored as the dove it hatches into.
    for (const Food::Thrown& thrown : runtime().Instance<Food>()->InTheAir()) {
      if (thrown.food && !thrown.food->IsBeingDestroyed()) ++onField[thrown.doveNumber];
    }
    for (int number = 1; number <= runtime().Instance<DataManager>()->RM->LastDoveNumber();
         ++number) {
      const int stored = store().Get(kDovesOnField(number));
      if (stored != onField[number]) {
        fault += DoveName(number) + " is stored " + std::to_string(stored) +
                 " times, on the field " + std::to_string(onField[number]) + ". ";
      }
    }
    return fault;
  }

  std::mt19937_64 moves_;
};

std::string NameOf(const testing::TestParamInfo<Save>& save) {
  const std::array<std::string, 3> names{"New", "Middling", "Late"};
  return names.at(static_cast<int>(save.param));
}

INSTANTIATE_TEST_SUITE_P(, RandomPlayer, testing::Values(Save::kNew, Save::kMiddling, Save::kLate),
                         NameOf);

TEST_P(RandomPlayer, NeverFindsADebtAMiscountOrADeadEnd) {
  const double seconds = FromEnvironment("FEATHERFIELD_PLAY_SECONDS", kCheckSeconds);
  moves_.seed(static_cast<std::uint64_t>(FromEnvironment("FEATHERFIELD_PLAY_SEED", 1)) +
              static_cast<std::uint64_t>(GetParam()));
  Prepare(GetParam());
  Start();

  std::deque<std::string> steps;
  double played = 0;
  double lastButton = 0;
  const auto now = [this] { return driver().IsRunning() ? runtime().time().real : 0; };
  while (played < seconds) {
    if (!driver().IsRunning()) driver().Start();  // It was told to quit.
    const double before = now();
    steps.push_back(Step());
    if (steps.size() > kStepsRemembered) steps.pop_front();
    // A new run counts from 0 again.
    played += now() >= before ? now() - before : now();
    if (!driver().IsRunning()) continue;

    const std::string fault = Fault();
    if (!ButtonsOnScreen(runtime()).empty()) lastButton = played;
    const bool deadEnd = played - lastButton > kDeadEndSeconds;
    if (fault.empty() && !deadEnd) continue;

    std::string history;
    for (const std::string& step : steps) history += "\n  " + step;
    FAIL() << (deadEnd ? "Nothing to tap. " : fault) << "At " << played << " s, after:" << history
           << "\n"
           << DescribeScreen();
  }
}

}  // namespace
}  // namespace featherfield
