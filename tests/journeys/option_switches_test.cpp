#include "field/food/food_auto.h"
#include "support/journey.h"

namespace featherfield {
namespace {

class Switches : public Journey {
 protected:
  Switches() { PrepareReturningPlayer(); }
};

TEST_F(Switches, WanderingAndMergingAskFirstAndAreRemembered) {
  EnterField();
  EXPECT_FALSE(CanTap("FoodAutoOnOff"));
  for (const auto& [opener, isOn] : {std::pair{std::string("Panel_MoveOnOff"), &Prefs::isMoveOnOff},
                                     {"Panel_PlusOnOff", &Prefs::isPlusOnOff}}) {
    Tap(opener);
    Tap("OnAnyButtonClick");
    EXPECT_TRUE(hub().*isOn);

    Tap(opener);
    EXPECT_TRUE(Sees("Turn off"));
    ExpectAllTextsFit();
    Tap(opener + "_YBtn");
    EXPECT_FALSE(hub().*isOn);

    Restart();
    EnterField();
    EXPECT_FALSE(hub().*isOn);
    Tap(opener);
    EXPECT_FALSE(Sees("Turn off"));
    Tap(opener + "_YBtn");
    EXPECT_TRUE(hub().*isOn);
  }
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
  Tap("FoodAutoOnOff");
  EXPECT_FALSE(hub().isFoodAutoOnOff);
  EXPECT_FALSE(store().Get(kFeederOn));
  bus().Basic_GetEvent<FIELD_MANAGER___BASIC__ACTIVE_FIELD>(SEASON::_2);
  EXPECT_FALSE(CanTap("FoodAutoOnOff"));
}

}  // namespace
}  // namespace featherfield
