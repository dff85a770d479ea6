/*
 * Buys the second field's upgrades in the item shop and checks their prices, limits and effects,
 * including after a restart. Levels are kept in the store under LevelKey(), and several expected
 * values are taken from the item tables. Saves are written first, because OpenShop() enters the
 * field that acts on them.
 */
#include "shop/season2_items.h"

#include "core/app/data_manager.h"
#include "core/tables/resources_manager.h"
#include "support/journey.h"

namespace featherfield {
namespace {

using enum SEASON2_ITEMS;

constexpr std::string_view kNext = "Season2Item_DoveBuyLevel_Select:true";
constexpr std::string_view kPrevious = "Season2Item_DoveBuyLevel_Select:false";

class Season2ItemShop : public Journey {
 protected:
  void OpenShop() {
    PrepareReturningPlayer();
    PrepareSeason2Open();
    EnterField();
    Tap("Basic_ActiveField_WithAnimation:_2");
    Tap("ItemActivePanel");
    Wait(0.5);
  }
  const Season2Item_Data& Table(SEASON2_ITEMS item) {
    return runtime().Instance<DataManager>()->RM->Season2Item(item);
  }
  Season2Items& items() { return *runtime().Instance<Season2Items>(); }
};

TEST_F(Season2ItemShop, UpgradesActAtOnceAndAfterARestart) {
  PrepareDoves(70);
  store().Set(kSilverFeathers, 1'000'000);
  OpenShop();
  // Taken before the first purchase, because the upgrades raise the income.
  const std::int64_t plainIncome = hub().SilverCoin_second;
  for (const char* action : {"Season2Item_DoveMaxCount", "Season2Item_DoveTime",
                             "Season2Item_MoreFeather", "Season2Item_Mutant"}) {
    Tap(action);
  }
  ExpectAllTextsFit();

  // Looks everything up when called, so the same checks serve before and after the restart. Entry
  // 1 of a table is the first level bought.
  const auto expectUpgrades = [&] {
    EXPECT_EQ(hub().Capacity(SEASON::_2), Table(DOVEMAXCOUNT).Basic_GetData(1).Basic_GetValue(0));
    EXPECT_EQ(hub().Season2_eatSpeed, Table(DOVETIME).Basic_GetData(1).Basic_float);
    EXPECT_GT(hub().SilverCoin_second, plainIncome);
    EXPECT_EQ(hub().Season2Dove_mutantPer_AddUpgrade, 5);
  };
  expectUpgrades();
  Restart();
  EnterField();
  expectUpgrades();
}

TEST_F(Season2ItemShop, APurchaseNeedsItsWholePriceAndALevelToReach) {
  // 9999 must be cut to the last table entry and -3 raised to 0, which makes entry 1 the next
  // price.
  store().Set(LevelKey(MUTANT), 9999);
  store().Set(LevelKey(DOVETIME), -3);
  OpenShop();
  EXPECT_FALSE(CanTap("Season2Item_Mutant"));
  EXPECT_FALSE(CanTap("Season2Item_DoveBuyUpgrade"));
  // Each level adds 5 and entry 0 adds nothing, so a table of 4 entries would give 5 * 3 = 15.
  EXPECT_EQ(hub().Season2Dove_mutantPer_AddUpgrade, 5 * (Table(MUTANT).Basic_datasCount() - 1));

  const std::int64_t price = Table(DOVETIME).Basic_GetData(1).Basic_moneyValue;
  store().Set(kSilverFeathers, price - 1);
  Tap("Season2Item_DoveTime");
  EXPECT_EQ(store().Get(kSilverFeathers), price - 1);

  store().Set(kSilverFeathers, price);
  // Called past the locked button. At the top level it must take nothing, or the exact price for
  // the next purchase would be gone.
  items().Season2Item_Mutant();
  Tap("Season2Item_DoveTime");
  EXPECT_EQ(store().Get(kSilverFeathers), 0);
  EXPECT_EQ(store().Get(LevelKey(DOVETIME)), 1);
}

TEST_F(Season2ItemShop, TheUpgradeWithoutAnEffectIsSoldInDevelopmentBuilds) {
  // Without this flag the button takes no tap, as the previous test checks.
  options.isDevelopmentBuild = true;
  store().Set(kSilverFeathers, 1'000'000);
  OpenShop();
  ScrollTo("Season2Item_DoveBuyUpgrade");
  Tap("Season2Item_DoveBuyUpgrade");
  EXPECT_EQ(store().Get(LevelKey(DOVEBUYUPGRADE)), 1);
}

TEST_F(Season2ItemShop, ADiscoveryUnlocksTheChoiceOfTheDoveThatIsCalled) {
  // One short of dove 67, which unlocks the first level; the level after it waits for dove 69.
  PrepareDiscoveredUpTo(66);
  store().Set(kSilverFeathers, 1'000'000);
  store().Set(kGoldenFeathers, 2);
  OpenShop();
  EXPECT_TRUE(Sees("Discover dove 67 first."));
  EXPECT_FALSE(CanTap("Season2Item_DoveBuyLevel"));
  bus().Basic_GetEvent<DOVE_MANAGER___BASIC__DOVE_MIX>(67, Vec2{});
  Wait(1);
  DismissPopups();

  Tap("Season2Item_DoveBuyLevel");
  EXPECT_TRUE(Sees("Discover dove 69 first."));
  ScrollTo(kNext);
  Tap(kPrevious);
  // Only one level is bought, so the surplus presses must leave the choice at its last dove, 63.
  for (int step = 0; step < 3; ++step) Tap(kNext);
  ExpectAllTextsFit();
  Tap("Food_Season2FoodThrow");
  EXPECT_EQ(store().Get(kDovesOnField(63)), 1);
}

TEST_F(Season2ItemShop, TheFoodButtonShowsTheCostOfTheChosenDove) {
  store().Set(LevelKey(DOVEBUYLEVEL), 30);
  store().Set(LevelKey(DOVEBUYLEVEL_SELECT), 53);
  store().Set(kGoldenFeathers, 77);
  OpenShop();
  // The golden feathers owned stand before the slash and the price after it; one step up raises
  // the price from 2 to 4.
  EXPECT_TRUE(Sees("77 / 2"));
  ScrollTo(kNext);
  Tap(kNext);
  EXPECT_TRUE(Sees("115"));
  EXPECT_TRUE(Sees("77 / 4"));
}

}  // namespace
}  // namespace featherfield
