/*
 * Checks the row of switches on the field as a returning player meets it: which ones ask first,
 * what a tap changes at once, and what survives a restart. The tests tap a switch by its action
 * name, then compare the hub's flags or the store with what the popup offers. Where buttons stand
 * is read from the screen, so the layout is tested along with the state.
 */
#include <cmath>

#include "field/food/food_auto.h"
#include "field/last_dove_to_gold.h"
#include "field/switch_tint.h"
#include "support/journey.h"

namespace featherfield {
namespace {

class Switches : public Journey {
 protected:
  Switches() { PrepareReturningPlayer(); }

  // A popup cannot be read until it has grown.
  void OpenPopup(std::string_view opener) {
    Tap(opener);
    Wait(0.3);
  }
};

TEST_F(Switches, WanderingAndMergingAskFirstAndAreRemembered) {
  EnterField();
  EXPECT_FALSE(CanTap("FoodAutoOnOff"));
  // The first pair fixes the element type for the second. The opener is a std::string because
  // "_YBtn" is appended to it below.
  for (const auto& [opener, isOn] : {std::pair{std::string("Panel_MoveOnOff"), &Prefs::isMoveOnOff},
                                     {"Panel_PlusOnOff", &Prefs::isPlusOnOff}}) {
    Tap(opener);
    // Closing the popup without an answer must leave the switch on.
    Tap("OnAnyButtonClick");
    EXPECT_TRUE(hub().*isOn);

    OpenPopup(opener);
    EXPECT_TRUE(Sees("Turn off"));
    ExpectAllTextsFit();
    Tap(opener + "_YBtn");
    EXPECT_FALSE(hub().*isOn);

    Restart();
    EnterField();
    EXPECT_FALSE(hub().*isOn);
    OpenPopup(opener);
    EXPECT_FALSE(Sees("Turn off"));
    Tap(opener + "_YBtn");
    EXPECT_TRUE(hub().*isOn);
  }
}

TEST_F(Switches, TheAutomaticExchangeAsksFirstAndIsRemembered) {
  const auto tint = [this] {
    return runtime().Instance<LastDoveToGold>()->LastDoveToGold_back->color;
  };
  PrepareDoves(60);
  EnterField();
  OpenPopup("Panel_AutoLastDoveToGold");
  EXPECT_FALSE(Sees("Turn off"));
  ExpectAllTextsFit();
  Tap("OnAnyButtonClick");
  EXPECT_EQ(tint(), SwitchTint(false));
  EXPECT_EQ(store().Get(kGoldenFeathers), 0);

  Tap("Panel_AutoLastDoveToGold");
  Tap("Panel_AutoLastDoveToGold_YBtn");
  // The single dove 60 has become one golden feather by the time the field is entered again with
  // the switch on.
  Restart();
  EnterField();
  EXPECT_EQ(store().Get(kGoldenFeathers), 1);
  EXPECT_EQ(tint(), SwitchTint(true));
  OpenPopup("Panel_AutoLastDoveToGold");
  EXPECT_TRUE(Sees("Turn off"));
  Tap("Panel_AutoLastDoveToGold_YBtn");
  EXPECT_FALSE(store().Get(kAutoExchangeOn));
}

TEST_F(Switches, TheRowClosesUpWithAndWithoutTheFeederThread) {
  EnterField();
  const float first = PointOf("Panel_MoveOnOff").x;
  const float step = PointOf("Panel_PlusOnOff").x - first;
  // Columns are counted from the first two buttons, which are columns 0 and 1. With those at x =
  // 40 and 100, a button at 160 gives (160 - 40) / 60 = 2.
  const auto columnOf = [&](std::string_view action) {
    Wait(0.1);
    return std::lround((PointOf(action).x - first) / step);
  };
  EXPECT_EQ(columnOf("AttendanceCheck_On"), 2);

  store().Set(kFeederLevel, 1);
  store().Set(kDoveFound(60), true);
  Restart();
  EnterField();
  EXPECT_EQ(columnOf("AttendanceCheck_On"), 4);
  // The second field drops the feeder's button, so the ones behind it move up by one column.
  bus().Basic_GetEvent<FIELD_MANAGER___BASIC__ACTIVE_FIELD>(SEASON::_2);
  EXPECT_EQ(columnOf("Panel_AutoLastDoveToGold"), 2);
  EXPECT_EQ(columnOf("AttendanceCheck_On"), 3);
}

TEST_F(Switches, TheCupidsNoteLeavesTheFieldsButtonsInPlace) {
  EnterField();
  Tap("Panel_PlusOnOff");
  Tap("CupidOnOff");
  Tap("CupidOnPanelBtn");
  EXPECT_TRUE(CanTap("Panel_PlusOnOff"));
}

TEST_F(Switches, TheFeederThreadIsSwitchedAtOnceAndOnItsOwnFieldOnly) {
  store().Set(kFeederLevel, 1);
  EnterField();
  // No popup here: a single tap changes both the flag and the store.
  Tap("FoodAutoOnOff");
  EXPECT_FALSE(hub().isFoodAutoOnOff);
  EXPECT_FALSE(store().Get(kFeederOn));
  bus().Basic_GetEvent<FIELD_MANAGER___BASIC__ACTIVE_FIELD>(SEASON::_2);
  EXPECT_FALSE(CanTap("FoodAutoOnOff"));
}

}  // namespace
}  // namespace featherfield
