/*
 * Times the automatic feeder by its effect: a throw counts when the number of doves on the field
 * rises. The fixture stores a feeder level and some food, enters the field and switches the
 * feeder's node on. The tests then change level, reduction, switch or double chance in the middle
 * of a cycle and measure when the next throw comes.
 */
#include "core/app/data_manager.h"
#include "field/food/food_auto.h"
#include "support/journey.h"

namespace featherfield {
namespace {

class FeederThreadTest : public Journey {
 protected:
  void EnterWithFeeder(int level) {
    PrepareReturningPlayer();
    store().Set(kFeederLevel, level);
    store().Set(kFoodStock, 5);
    EnterField();
    feeder().node().SetActive(true);
  }
  FoodAuto& feeder() { return *runtime().Instance<FoodAuto>(); }

  double SecondsToNextThrow() {
    const int before = hub().doveCount;
    int frames = 0;
    // The condition is evaluated once a frame, so the frames counted at 60 a second give the time
    // waited.
    WaitUntil([&] { return ++frames, hub().doveCount > before; }, 40);
    return frames / 60.0;
  }
};

TEST_F(FeederThreadTest, ThrowsAtThePaceThatHeldWhenItsCycleBegan) {
  EnterWithFeeder(1);
  Wait(1);
  store().Set(kFeederLevel, 1000);  // Counts as the top level.
  EXPECT_NEAR(SecondsToNextThrow(), 30.1, 0.3);
  EXPECT_EQ(feeder().foodAutoFilled->fillAmount, 0);

  Wait(1);
  // The running cycle keeps its 15 seconds, and the reduction of 2.5 first shortens the one after
  // it.
  hub().foodAutoMinus = 2.5f;
  EXPECT_NEAR(SecondsToNextThrow(), 15.2, 0.3);
  EXPECT_NEAR(SecondsToNextThrow(), 13.2, 0.3);

  hub().foodAutoMinus = 99;  // The interval stops at one second, which is two ticks.
  EXPECT_NEAR(SecondsToNextThrow(), 2.2, 0.3);
}

TEST_F(FeederThreadTest, TheSwitchFreezesTheGauge) {
  EnterWithFeeder(16);
  Wait(5.6);
  hub().isFoodAutoOnOff = false;
  Wait(20);
  // Five of the 15 seconds had filled the gauge, and the 20 seconds switched off add nothing to
  // it.
  EXPECT_FLOAT_EQ(feeder().foodAutoFilled->fillAmount, 5.0f / 15);

  hub().isFoodAutoOnOff = true;
  EXPECT_NEAR(SecondsToNextThrow(), 10.5, 0.3);
}

TEST_F(FeederThreadTest, ThrowsTwiceForADrawBelowItsChance) {
  EnterWithFeeder(16);
  hub().autoFoodDoublePercent = 10;
  // Leaves one second of the 15, which keeps the test short.
  hub().foodAutoMinus = 14;
  for (const auto& [draw, throws] : {std::pair{9, 2}, {10, 1}}) {
    const int before = hub().doveCount;
    random().NextInt({0, 101}, draw);
    SecondsToNextThrow();
    // Long enough for a second throw to land, yet shorter than the 2.2 seconds or so until the
    // next cycle throws.
    Wait(1.5);
    EXPECT_EQ(hub().doveCount - before, throws) << "draw " << draw;
  }

  // Leaving the scene in the middle of a cycle ends the thread with it.
  runtime().Instance<DataManager>()->LoadScene(kLoadingScene);
  Wait(3);
  EXPECT_FALSE(runtime().Instance<FoodAuto>());
}

}  // namespace
}  // namespace featherfield
