/*
 * Buys and chooses backgrounds, tunes and pictures on the shop page and checks the price paid, the
 * picture on each field and the bonuses gained. OpenPage enters the field and brings up the page,
 * Offer opens the popup of one card, and Shown reads back what a field displays. The bonus test
 * keeps its own ledger and compares it with the game's after each purchase and again after a
 * restart. A last group compares the wording of a price on the card and in the popup.
 */
#include <map>

#include "core/app/data_manager.h"
#include "field/field_manager.h"
#include "shop/scenery/background_choice.h"
#include "shop/scenery/background_list.h"
#include "shop/scenery/bgm_item.h"
#include "shop/scenery/picture_shop.h"
#include "support/journey.h"

namespace featherfield {
namespace {

using enum Background_SYNERGY_TYPE;

class Scenery : public Journey {
 protected:
  // Runs before each test body, so whatever a test puts in the store comes on top of the returning
  // player's save and must be there before the game starts.
  void SetUp() override { PrepareReturningPlayer(); }

  void OpenPage() {
    EnterField();
    Tap("ItemActivePanel");
    Tap("Panel_Change:2");
  }
  void Offer(const std::string& name) {
    ScrollTo("Background_Buy:" + name);
    Tap("Background_Buy:" + name);
    PointOf("BackgroundBuy_PopUpOff");  // Waits for the popup to come to rest.
  }
  std::string Shown(SEASON season) {
    return runtime().Instance<FieldManager>()->FieldOf(season).background->picture;
  }

  // What each synergy type changes, in the table's units.
  using Bonuses = std::map<Background_SYNERGY_TYPE, std::int64_t>;
  // Burning_pricePer is a factor, so 0.8 becomes (1 - 0.8) * 100 = 20, and rounding absorbs the
  // floating-point error. The mini game values are read by adding 0 to their sums, which leaves
  // them as they were.
  Bonuses CurrentBonuses() {
    return {
        {SEASON2_BURNING_DIA_DISCOUNT, std::lround((1 - hub().Burning_pricePer) * 100)},
        {SEASON2_BURNING_TIME, hub().Burning_plusTime},
        {SLIVER_FEATHER, hub().SilverCoin_count},
        {SEASON2_MINIGAME_COOLTIME,
         std::lround(
             bus().Basic_GetEvent<WHACK_A_MOLE___BASIC__VALUE_COOL_TIME_DIS_COUNT>(0.0f).value())},
        {CHECK_DIA, hub().AttendanceCheck_diaPlus},
        {SEASON2_MINIGAME_GOLDEN_DOVE,
         bus().Basic_GetEvent<WHACK_A_MOLE___GAME__VALUE_PLUS_RESPAWN>(2, 0).value()},
        {SEASON2_DOVE_UPGRADE, hub().Season2Dove_doveBuyUpgradePer},
        {SEASON2_MINIGAME_ADD_DIA,
         bus().Basic_GetEvent<WHACK_A_MOLE___GAME__VALUE_PLUS_DIA>(0).value()}};
  }
  // Keeps the mini games' sums from the logo scene on, until a main scene's own game takes over.
  void TallyMiniGameBonuses() {
    // The handlers need an owner, and the DataManager is not there right after a start, hence the
    // wait.
    WaitUntil([this] { return static_cast<bool>(runtime().Instance<DataManager>()); });
    DataManager& owner = *runtime().Instance<DataManager>();
    // Each handler adds its argument to a captured sum and returns the total. Calling this
    // function again starts new sums at 0, as a restarted game needs, because it adds its bonuses
    // afresh.
    bus().Basic_SetEvent<WHACK_A_MOLE___BASIC__VALUE_COOL_TIME_DIS_COUNT>(
        owner, [sum = 0.0f](float seconds) mutable { return sum += seconds; });
    bus().Basic_SetEvent<WHACK_A_MOLE___GAME__VALUE_PLUS_DIA>(
        owner, [sum = 0](int diamonds) mutable { return sum += diamonds; });
    bus().Basic_SetEvent<WHACK_A_MOLE___GAME__VALUE_PLUS_RESPAWN>(
        owner, [sums = std::map<int, int>()](int kind, int weight) mutable {
          return sums[kind] += weight;
        });
  }
};

TEST_F(Scenery, ABackgroundIsBoughtForExactlyItsPriceAndStaysOnTheField) {
  store().Set(kDiamonds, 200);
  OpenPage();
  Offer("bg2");
  EXPECT_TRUE(Sees("Not enough diamonds."));
  EXPECT_FALSE(CanTap("BackgroundBuy_Buy"));
  Tap("BackgroundBuy_PopUpOff");

  Offer("bg1");
  for (const char* text : {"Scorching Lands", "Bubbling Volcano", "Burning costs 20% less"}) {
    EXPECT_TRUE(Sees(text));
  }
  ExpectAllTextsFit();
  Tap("BackgroundBuy_Buy");
  // Having 200 diamonds and ending on exactly 0 shows that the full price was taken and nothing
  // more.
  EXPECT_EQ(store().Get(kDiamonds), 0);
  EXPECT_TRUE(Sees("Owned"));

  Offer("bg1");
  EXPECT_FALSE(CanTap("BackgroundBuy_Buy"));
  // The argument true stands for the first field and false for the second, which is not open yet
  // in this save.
  EXPECT_FALSE(CanTap("ChoseSeasonBackGround:false"));
  Tap("ChoseSeasonBackGround:true");
  EXPECT_EQ(Shown(SEASON::_1), "backgrounds/bg1");
  Restart();
  EnterField();
  EXPECT_EQ(Shown(SEASON::_1), "backgrounds/bg1");
}

TEST_F(Scenery, WithTwoFieldsAnOwnedBackgroundGoesOnTheChosenOne) {
  PrepareSeason2Open();
  store().Set(kBackgroundOwned("bg1"), true);
  OpenPage();
  Offer("bg1");
  Tap("ChoseSeasonBackGround:false");
  EXPECT_EQ(Shown(SEASON::_2), "backgrounds/bg1");
  EXPECT_NE(Shown(SEASON::_1), "backgrounds/bg1");
}

TEST_F(Scenery, SilverBackgroundsAreCoveredUntilSeason2Opens) {
  OpenPage();
  ScrollTo("Background_Buy:bg17");
  // Scrolls on from bg17 so that bg15 is in view. The last expectation confirms this: with the
  // cover gone, the same spot can be tapped.
  driver().Wheel(PointOf("Background_Buy:bg17"), 100);
  Wait(0.5);
  EXPECT_FALSE(CanTap("Background_Buy:bg15"));
  store().Set(kSeason2Open, true);
  // The store was changed behind the open page, so the page has to be told to look at its covers
  // again.
  bus().Basic_GetEvent<ITEM___BACKGROUND__COVER_CHECK>();
  EXPECT_TRUE(CanTap("Background_Buy:bg15"));
}

TEST_F(Scenery, EveryRewardAndSynergyCountsOnceAtPurchaseAndAfterARestart) {
  PrepareSeason2Open();
  PrepareDoves(kFirstSeason2Dove);
  store().Set(kDiamonds, 100'000);
  store().Set(kSilverFeathers, 10'000'000'000);
  Start();
  // Must come between the start and the main scene, so that bonuses handed out while loading are
  // counted.
  TallyMiniGameBonuses();
  OpenPage();
  // Taken before the first purchase, as the base to which the silver bonuses are added.
  const std::int64_t plainIncome = hub().SilverCoin_second;

  Bonuses expected = CurrentBonuses();
  std::map<Background_SYNERGY_TYPE, std::size_t> membersBought;
  for (const BackgroundData* background : BackgroundsOnSale(bus())) {
    const std::string& name = background->Basic_sprite;
    Offer(name);
    ExpectAllTextsFit();
    Tap("BackgroundBuy_Buy");

    // A background's own reward counts at once, whether or not its set is complete.
    expected[SLIVER_FEATHER] += background->Basic_rewardValue;
    const BackgroundSynergyData& set =
        *bus().Basic_GetEvent<RESOURCES___BACKROUND_SYNERGY__GET_DATA_FROM_BACKGROUND>(name);
    // A set pays once, with its last member: for a set of three the counts 1 and 2 add nothing and
    // 3 adds the value. The count is kept by synergy type, which relies on no two sets sharing a
    // type.
    if (++membersBought[set.Basic_synergyType] == set.Basic_backgrounds.size()) {
      expected[set.Basic_synergyType] += set.Basic_synergyValue;
    }
    ASSERT_EQ(CurrentBonuses(), expected) << name;
    ASSERT_EQ(hub().SilverCoin_second, plainIncome + expected[SLIVER_FEATHER]) << name;
  }
  // Shows that the purchases touched each of the listed bonus types, so none was compared only at
  // its starting value.
  EXPECT_EQ(membersBought.size(), expected.size());
  // More than a billion silver feathers must have gone, so the silver prices were really charged.
  EXPECT_LT(store().Get(kSilverFeathers), 9'000'000'000);

  Restart();
  TallyMiniGameBonuses();
  EnterField();
  EXPECT_EQ(CurrentBonuses(), expected);
  EXPECT_EQ(hub().SilverCoin_second, plainIncome + expected[SLIVER_FEATHER]);
}

TEST_F(Scenery, TakingTheOtherOpenFieldsBackgroundSwapsTheTwo) {
  struct Case {
    bool isSeason2Open;
    SEASON field;
    std::string name, first, second;
  };
  // Field 1 starts with stage1 and field 2 with bg5. Giving stage1 to field 2 sends bg5 to field
  // 1. While season 2 is closed nothing is swapped, so bg5 ends up on both, and bg1, which lies on
  // neither, replaces only the chosen one.
  const Case cases[] = {{true, SEASON::_2, "stage1", "bg5", "stage1"},
                        {true, SEASON::_1, "bg5", "bg5", "stage1"},
                        {false, SEASON::_1, "bg5", "bg5", "bg5"},
                        {true, SEASON::_2, "bg1", "stage1", "bg1"}};
  for (const Case& c : cases) {
    store().Set(kSeason2Open, c.isSeason2Open);
    store().Set(kSeason1Background, "stage1");
    store().Set(kSeason2Background, "bg5");
    ChooseBackground(store(), c.field, c.name);
    EXPECT_EQ(store().Get(kSeason1Background), c.first);
    EXPECT_EQ(store().Get(kSeason2Background), c.second);
  }
}

TEST_F(Scenery, AChosenTuneStaysPausedWhileTheMusicIsOff) {
  store().Set(kMusicOn, false);
  OpenPage();
  Tap("SelectBtn:1");
  EXPECT_EQ(store().Get(kMusicTrack), 1);
  // The tune is loaded although it is silent, so it is the right one when the music comes back on.
  EXPECT_EQ(audio().track, "music_field_1");
  EXPECT_TRUE(audio().paused);
}

TEST_F(Scenery, ThePictureShopIsHiddenFromPlayersButRefundsThemOnce) {
  for (const int picture : {0, 3, 14}) store().Set(kPictureBought(picture), true);
  Start();
  WaitUntil([this] { return CanTap("OnStartButtonClick"); }, 30);
  Tap("OnStartButtonClick");
  WaitUntil([this] { return CanTap("RewardPopUpOff"); });
  Tap("RewardPopUpOff");
  EXPECT_FALSE(runtime().Instance<BackGround>()->preview);
  EXPECT_EQ(store().Get(kDiamonds), 200);
  // A second start must not pay again for the same pictures.
  Restart();
  EnterField();
  EXPECT_EQ(store().Get(kDiamonds), 200);
}

class SceneryInDevelopment : public Scenery {
 protected:
  // Set in the constructor, before the game is started with these options.
  SceneryInDevelopment() { options.isDevelopmentBuild = true; }
};

TEST_F(SceneryInDevelopment, ThePictureShopSellsWhatItShowsAndLeavesTheChoiceAlone) {
  store().Set(kDiamonds, 100);
  OpenPage();
  ScrollTo("SelectBtn");
  Tap("BG_Btn:0");
  // Tapping a picture only previews it. Going back has to restore stage1, even though the picture
  // has been bought by then.
  EXPECT_NE(Shown(SEASON::_1), "backgrounds/stage1");
  Tap("BuyBtn");
  Tap("SelectBtn");
  EXPECT_TRUE(store().Get(kPictureBought(14)));
  EXPECT_EQ(store().Get(kDiamonds), 0);
  Back();
  EXPECT_EQ(Shown(SEASON::_1), "backgrounds/stage1");
}

// A price reads the same on the card as in its popup, in the language's own marks.
struct PriceForm {
  Language language;
  const char* background;
  const char* shown;
  const char* costLine;
};

// GoogleTest finds this by argument-dependent lookup and prints the cost line for a failing case
// instead of the raw bytes of the struct.
void PrintTo(const PriceForm& form, std::ostream* out) { *out << form.costLine; }

class ScenePrices : public Scenery, public testing::WithParamInterface<PriceForm> {};

TEST_P(ScenePrices, ReadTheSameOnTheCardAndInThePopup) {
  SpeakIn(GetParam().language);
  PrepareSeason2Open();
  OpenPage();
  const std::string card = "Background_Buy:" + std::string(GetParam().background);
  ScrollTo(card);
  Wait(0.3);
  EXPECT_TRUE(Sees(GetParam().shown));
  ExpectAllTextsFit();
  Offer(GetParam().background);
  EXPECT_TRUE(Sees(GetParam().costLine));
  ExpectAllTextsFit();
}

INSTANTIATE_TEST_SUITE_P(
    Scenery, ScenePrices,
    testing::Values(PriceForm{Language::kEnglish, "bg11", "1,200", "Price: 1,200"},
                    PriceForm{Language::kGerman, "bg11", "1.200", "Preis: 1.200"},
                    PriceForm{Language::kGerman, "bg17", "3.000", "Preis: 3.000"},
                    PriceForm{Language::kEnglish, "bg9", "4M 400K", "Price: 4M 400K"}));

}  // namespace
}  // namespace featherfield
