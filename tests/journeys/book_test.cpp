/*
 * Plays through the book of doves, mutants and backgrounds: discoveries, the rewards they earn,
 * their popups, and the pictures put on the fields. Finds are either saved before the field is
 * entered or raised during play by a merge event or a direct call. The tests then tap through the
 * pages and compare the screen with the save. Dove numbers count from 1 in headings, found flags
 * and merge events, but from 0 in the dove table, the claimed flags and the call that opens a
 * mutant.
 */
#include "field/doves/dove.h"
#include "field/doves/dove_move.h"
#include "field/field_manager.h"
#include "online/cloud_table.h"
#include "progression/backgrounds/background_groups.h"
#include "progression/book/mutant_dove.h"
#include "progression/progression_keys.h"
#include "shell/panels.h"
#include "support/field_journey.h"

namespace featherfield {
namespace {

class Book : public FieldJourney {
 protected:
  // The order is part of the contract: a value is both the suffix of the page button's action and
  // the index into Dogam_datas. Moving an entry would send the tests to another page.
  enum Tab { kSeason1, kMutants, kSeason2, kScenery };

  void Open(Tab tab) {
    EnterField();
    Tap("DogamActivePanel");
    Turn(tab);
  }
  void Turn(Tab tab) { Tap("PanelChange:" + std::to_string(tab)); }

  // Raises the merge event itself, so a test gets a dove of the given number without first
  // bringing two of the one below together.
  void MergeInto(int number) {
    bus().Basic_GetEvent<DOVE_MANAGER___BASIC__DOVE_MIX>(number, Vec2{});
  }

  MutantDove& book() { return *runtime().Instance<MutantDove>(); }
  bool IsMarked(Tab tab) { return book().Dogam_datas[tab].Basic_mark->activeSelf(); }
  std::string Heading(int number, bool mutant = false) {
    // The table counts from 0, so dove 5 is read from row 4 while its heading still says 5.
    const DoveData& dove = tables().Dove_GetDove(number - 1);
    return std::to_string(number) + ". " + (mutant ? dove.Basic_mutantName : dove.Basic_name);
  }
  std::string Shown(SEASON season) {
    return runtime().Instance<FieldManager>()->FieldOf(season).background->picture;
  }
};

TEST_F(Book, RewardsArePaidOnceAndTheirMarksGoOutOneByOne) {
  store().Set(kDoveFound(1), true);
  store().Set(kDoveFound(61), true);
  Open(kSeason1);
  EXPECT_TRUE(Sees("???"));
  EXPECT_TRUE(Sees("X10"));

  int diamonds = store().Get(kDiamonds);
  // A reward is ten diamonds for each step of the dove's number, hence 610 for dove 61. The
  // prepared player already owns mutant 1, which is why the mutant page has 10 to pay without any
  // setup here.
  for (const auto& [tab, reward] : {std::pair{kSeason1, 10}, {kMutants, 10}, {kSeason2, 610}}) {
    Turn(tab);
    EXPECT_TRUE(IsMarked(tab) && book().Dogam_topMark->activeSelf()) << tab;
    // The point is looked up once and used twice, because the first tap takes the button away and
    // the second must land on the same spot.
    const Vec2 button = PointOf("Basic_ClaimReward");
    driver().Tap(button);
    driver().Tap(button);
    Wait(1);
    DismissPopups();  // The second tap has fallen on the entry.
    EXPECT_EQ(store().Get(kDiamonds), diamonds += reward);
    EXPECT_FALSE(IsMarked(tab));
  }
  EXPECT_FALSE(book().Dogam_topMark->activeSelf());
  // Dove 61 has its claim under index 60.
  EXPECT_TRUE(store().Get(kBookRewardClaimed(60)));
}

TEST_F(Book, ARewardInFlightSurvivesAKill) {
  Open(kMutants);
  const int before = store().Get(kDiamonds);
  Tap("Basic_ClaimReward");
  // The game dies right after the tap, before the diamonds have had time to arrive. The next run
  // must pay them and must not offer the claim again.
  driver().Kill();
  Open(kMutants);
  EXPECT_EQ(store().Get(kDiamonds), before + 10);
  EXPECT_FALSE(CanTap("Basic_ClaimReward"));
}

TEST_F(Book, TheLastMutantsPictureWaitsUntilItIsScrolledToAndItsClaimIsInTheCloudCopy) {
  // With the first claim already made, the only button left belongs to mutant 140, at the far end
  // of the list.
  store().Set(kMutantRewardClaimed(0), true);
  store().Set(kMutantFound(140), true);
  Open(kMutants);
  Wait(0.5);
  const auto& entries = book().Dogam_datas[kMutants].Basic_manager->Basic_btns;
  // Stops the test here if the list is short, since front() and back() on an empty list are
  // undefined.
  ASSERT_EQ(entries.size(), 140u);
  EXPECT_TRUE(entries.front()->Basic_doveSprite->enabled());
  EXPECT_FALSE(entries.back()->Basic_doveSprite->enabled());

  const int before = store().Get(kDiamonds);
  ScrollTo("Basic_ClaimReward");
  Tap("Basic_ClaimReward");
  Wait(1);
  EXPECT_TRUE(entries.back()->Basic_doveSprite->enabled());
  EXPECT_EQ(store().Get(kDiamonds), before + 1400);

  std::vector<std::string> carried;
  const std::vector<CloudSection> table = CloudTable(runtime()).value();
  for (const CloudSection& section : table) {
    for (const CloudRow& row : section.rows) {
      // Rows are picked by their cloud key but looked up under their local one. The key is built
      // with false as its default, so a claim that was never saved is not carried.
      if (row.key.starts_with("mutantDogam") &&
          store().Get(SaveKey<bool>{row.local.c_str(), false})) {
        carried.push_back(row.key);
      }
    }
  }
  // Both claims must be there and no others, in table order: index 0 from the setup and index 139
  // from the tap.
  EXPECT_THAT(carried, testing::ElementsAre("mutantDogamReward0", "mutantDogamReward139"));
}

TEST_F(Book, ALateDiscoveryIsShownAndEnteredWithoutLoweringTheRecord) {
  store().Set(kDoveFound(9), true);
  // The record stands at 9 while dove 2 is still unknown, so the merge below is a discovery that
  // must not pull the record down to 2.
  store().Set(kHighestDove, 9);
  EnterField();
  MergeInto(2);
  PointOf("DogamPanelActive");
  EXPECT_TRUE(Sees("New dove!"));
  EXPECT_TRUE(Sees(Heading(2)));
  EXPECT_EQ(store().Get(kHighestDove), 9);
  EXPECT_EQ(hub().nowDoveCount, 9);

  Tap("DogamPanelActive");
  Tap("DogamActivePanel");
  EXPECT_TRUE(Sees("X20"));
  Tap("Basic_OnClick");  // Entry 1 is unknown, and cannot be pressed.
  PointOf("DogamPanelActive");
  EXPECT_TRUE(Sees(Heading(2)));
  // The same popup opened from the book must not announce the dove as new a second time.
  EXPECT_FALSE(Sees("New dove!"));
}

TEST_F(Book, ADoveAndItsMutantFromOneMergeAreShownInTurn) {
  EnterField();
  // Index 4 is the mutant of dove 5. Both finds are raised before any popup is closed, so the
  // second has to wait its turn behind the first.
  hub().DM->MutantDoveOpen(4);
  MergeInto(5);
  const Handle<Dove> dove = *hub().doveList.back()->Get<Dove>();
  PointOf("DogamPanelActive");
  EXPECT_TRUE(Sees(Heading(5)));
  EXPECT_FALSE(Sees("New mutant!"));

  Back();
  PointOf("DoveChangeBtn");
  EXPECT_TRUE(Sees("New mutant!"));
  EXPECT_TRUE(Sees(Heading(5, true)));
  // The first tap puts the mutant look on and the second takes it off. The button names the look
  // it would change to, so it reads "Plain look" while the mutant look is worn.
  for (const bool worn : {true, false}) {
    Tap("DoveChangeBtn");
    EXPECT_EQ(store().Get(kMutantLook(5)), worn);
    EXPECT_EQ(dove->Basic_doveSprite0->picture, DovePicture(5, DovePose::kStanding, worn));
    EXPECT_TRUE(Sees(worn ? "Plain look" : "Mutant look"));
  }
  Tap("DogamPanelActive");
  Wait(0.5);
  EXPECT_TRUE(CanTap("Food_ButtonUp"));
}

TEST_F(Book, TheSecondFieldsTutorialKeepsItsFirstDovesPopupAway) {
  PrepareSeason2Open();
  EnterField();
  // A canvas in this place stands for a running tutorial. It holds back the popup of the second
  // field's first dove only; the next number still opens one.
  runtime().Instance<Panels>()->TutoCanvas = runtime().root().AddChild("Tutorial");
  hub().book->DogamSet(kFirstSeason2Dove);
  EXPECT_FALSE(runtime().Instance<Panels>()->Panel_GetIsOpen(PANEL_NAME::POP_UP__DOGAM));
  hub().book->DogamSet(kFirstSeason2Dove + 1);
  EXPECT_TRUE(runtime().Instance<Panels>()->Panel_GetIsOpen(PANEL_NAME::POP_UP__DOGAM));
}

TEST_F(Book, TheSummaryKnowsAMutantFoundAMomentAgo) {
  Open(kMutants);
  // The mutant is found while the page is already open, so the summary has to pick up a change
  // made after the book was built. Index 2 is mutant 3.
  hub().DM->MutantDoveOpen(2);
  Tap("DogamPanelActive");
  Tap("MutantSummaryAcativePanel");
  PointOf("DogamSet:3");
  EXPECT_FALSE(CanTap("DogamSet:2"));
  Tap("DogamSet:3");
  PointOf("DoveChangeBtn");
  EXPECT_TRUE(Sees(Heading(3, true)));
  EXPECT_FALSE(Sees("New mutant!"));
}

TEST_F(Book, TheMutantPageExplainsMutantsAndItsSummaryClosesOverIt) {
  Open(kMutants);
  Tap("AbilityPanel");
  PointOf("AbilityPanelActiveFalse");
  EXPECT_TRUE(Sees("Now and then a merge turns up a mutant"));
  Tap("AbilityPanelActiveFalse");
  EXPECT_FALSE(Sees("Now and then a merge"));
  Tap("MutantSummaryAcativePanel");
  PointOf("DogamSet:1");
  Tap("MutantSummaryDisAcativePanel");
  EXPECT_FALSE(CanTap("DogamSet:1"));
  EXPECT_TRUE(CanTap("PanelChange:0"));
}

TEST_F(Book, AnOldSaveIsGivenTheFirstMutantOnce) {
  // Together these two values make the save look like one from before the gift. The first return
  // gives the mutant and its 10 diamonds, and the second must add nothing.
  store().Set(kMutantFound(1), false);
  store().Write("ISTUTO", false);
  for (int run = 0; run < 2; ++run) {
    ComeBack();
    EXPECT_EQ(store().Get(kDiamonds), 10);
    EXPECT_EQ(store().Get(kMutantsFound), 1);
  }
}

TEST_F(Book, EveryDovesTextsFitItsPopups) {
  EnterField();
  for (const Handle<DiscoveryBook>& half : {hub().MD, hub().book}) {
    for (int number = 1; number <= tables().LastDoveNumber(); ++number) {
      half->DogamSet(number);
      Wait(0.05);
      ExpectAllTextsFit();
    }
  }
}

TEST_F(Book, AnOwnedBackgroundGoesStraightOntoTheOnlyField) {
  store().Set(kBackgroundOwned("stage2"), true);
  Open(kScenery);
  EXPECT_FALSE(CanTap("Basic_Click:stage3"));
  Tap("Basic_Click:stage2");
  // With one field there is no choice to make, so a single tap applies the picture.
  EXPECT_EQ(Shown(SEASON::_1), "backgrounds/stage2");

  Tap("OpenCollection");
  Tap("PopUpOpen_ChoseBackGround:bg5");
  PointOf("PopUpOff");
  EXPECT_TRUE(Sees("Comes with season 2"));
  EXPECT_FALSE(CanTap("ChoseSeasonBackGround:true"));

  const std::vector<BackgroundGroup> groups = GroupBackgrounds(runtime());
  EXPECT_EQ(groups.size(), 9);
  EXPECT_EQ(groups[0].members.size(), 4);
  EXPECT_EQ(groups[1].members[0]->Basic_conditionType, Background_CONDITION_TYPE::BUY_SILVER_COIN);
}

TEST_F(Book, WithTwoFieldsTheCollectionSwapsAndThePageDoesNot) {
  PrepareSeason2Open();
  Open(kScenery);
  Tap("OpenCollection");
  Tap("PopUpOpen_ChoseBackGround:bg5");
  // The argument true means the first field and false the second. Afterwards the second field
  // shows stage1, so the collection does not leave bg5 on both.
  Tap("ChoseSeasonBackGround:true");
  EXPECT_EQ(Shown(SEASON::_1), "backgrounds/bg5");
  EXPECT_EQ(Shown(SEASON::_2), "backgrounds/stage1");

  Back();
  Tap("Basic_Click:bg5");
  Tap("Basic_ApplySeason2");
  EXPECT_EQ(Shown(SEASON::_1), "backgrounds/bg5");
  // The page sets just the field it is asked for, so here the same picture may hang on both.
  EXPECT_EQ(Shown(SEASON::_2), "backgrounds/bg5");

  Tap("Basic_Click:stage1");
  Tap("Basic_ApplySeason1");
  EXPECT_EQ(Shown(SEASON::_1), "backgrounds/stage1");
  EXPECT_EQ(Shown(SEASON::_2), "backgrounds/bg5");
}

TEST_F(Book, TheCollectionPutsABackgroundOnTheSecondFieldAndItsPopupsClose) {
  PrepareSeason2Open();
  Open(kScenery);
  Tap("Basic_Click:bg5");
  Tap("Panel_CloseBtn:POP_UP__BACKGROUND_SELECT");
  // Closing either popup must take its field buttons along and apply nothing.
  EXPECT_FALSE(CanTap("Basic_ApplySeason1"));
  Tap("OpenCollection");
  Tap("PopUpOpen_ChoseBackGround:bg5");
  Tap("PopUpOff");
  EXPECT_FALSE(CanTap("ChoseSeasonBackGround:false"));
  Tap("PopUpOpen_ChoseBackGround:bg5");
  Tap("ChoseSeasonBackGround:false");
  EXPECT_EQ(Shown(SEASON::_2), "backgrounds/bg5");
  EXPECT_NE(Shown(SEASON::_1), "backgrounds/bg5");
}

}  // namespace
}  // namespace featherfield
