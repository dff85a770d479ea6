/*
 * Plays the main field with real presses, drags and frames: a first game from nothing up to dove
 * 5, then single rules for counters, warnings, throwing food, sorting, merging and dragging. Most
 * tests put doves or stock in place, act through the driver, and compare positions, counts and the
 * store. Several end the session on purpose, to see what was saved. The last one runs the same 40
 * seconds at two frame rates and expects equal earnings.
 */
#include "field/doves/dove_eat.h"
#include "field/doves/dove_move.h"
#include "field/food/food.h"
#include "support/field_journey.h"

namespace featherfield {
namespace {

using testing::ElementsAre;

// Used as the key for Translate, so it has to match the game's own term letter for letter.
constexpr std::string_view kFullFieldHint = "n아이템-둘기 최대치 증가를 구매해보세요.";

class FirstGame : public FieldJourney {
 protected:
  // Skips the preparation of the base fixture, so the game begins with an untouched save.
  void SetUp() override {}

  // Merges a pair if there is one, and else throws food if there is any.
  void PlayOneMove() {
    DismissPopups();
    // Tries the lowest pair first and makes one merge per call. Doves 5 are left alone, as
    // reaching one is the goal.
    for (int number = 1; number < 5; ++number) {
      const std::string name = DoveName(number);
      if (Things(name).size() >= 2) return DragOnto(name, name);
    }
    if (CanTap("Food_ButtonUp") && !Sees("(0 /")) Tap("Food_ButtonUp");
  }
};

TEST_F(FirstGame, FromAnEmptyFolderToDove5AndBackToTheSameField) {
  EnterField();
  for (int move = 0; Things("DOVE5").empty(); ++move) {
    // Ends a game that has got stuck, and prints the screen to show where.
    ASSERT_LT(move, 400) << DescribeScreen();
    PlayOneMove();
    Wait(0.5);
    DismissPopups();
  }
  Wait(3);
  DismissPopups();
  const std::vector<int> flock = Flock();
  const Vec2 place = Things("DOVE5").at(0);
  const std::int64_t feathers = store().Get(kFeathers);
  EXPECT_GT(feathers, 0);

  ComeBack();
  EXPECT_EQ(Flock(), flock);
  EXPECT_EQ(store().Get(kFeathers), feathers);
  DismissPopups();
  EXPECT_LT((Things("DOVE5").at(0) - place).Length(), 2);
  ExpectAllTextsFit();
  EXPECT_THAT(runtime().localization().MissingTerms(), testing::IsEmpty());
}

using OnTheField = FieldJourney;

TEST_F(OnTheField, TheCountersAreRightInTheFirstFrameThatIsNotCovered) {
  PrepareDoves(15, 3);
  store().Set(kMutantFound(4), true);
  store().Set(kFeathers, 1'234'567);
  store().Set(kDiamonds, 4'321);
  store().Set(kFoodStock, 2);
  LoadMainScene();
  // Nothing waits between this and the checks, so the counters must already be right when the
  // button first becomes reachable. A counter filled in a frame later would fail.
  WaitUntil([this] { return CanTap("Food_ButtonUp"); });
  EXPECT_EQ(hub().coinText->text(), "1M\n234K");
  for (const char* text : {"4,321", "3 / 8+1", "(2 / 5)"}) EXPECT_TRUE(Sees(text));
  // Three pecks in a 3.3 s cycle.
  EXPECT_TRUE(Sees("Feathers per second: " + std::to_string(FeathersOf(15) * 30 / 33)));
}

TEST_F(OnTheField, TheFullFieldsWarningIsShownAtItsFullSizeInEveryLanguage) {
  PrepareDoves(1, 8);
  store().Set(kFoodStock, 20);
  EnterField();
  DismissPopups();
  for (const OfferedLanguage& offered : kOfferedLanguages) {
    runtime().localization().SetLanguage(offered.language);
    Tap("Food_ButtonUp");
    Text& warning = *hub().warningText;
    // Asserted before the size, since measuring a leftover or untranslated text would prove
    // nothing.
    ASSERT_EQ(warning.text(), runtime().localization().Translate(kFullFieldHint));
    EXPECT_TRUE(warning.Fits()) << offered.name;
    EXPECT_EQ(warning.Scale(), 1) << offered.name << " shrinks \"" << warning.PlainText() << '"';
  }
}

TEST_F(OnTheField, HoldingTheFoodButtonThrowsOnAndPausesWhileTheFingerIsOffIt) {
  store().Set(kFoodStock, 8);
  store().Set(kFoodCap, 8);
  EnterField();
  const Vec2 button = PointOf("Food_ButtonUp");
  driver().Press(button);
  // Pressing alone throws nothing yet; the throws come while the finger stays down.
  EXPECT_EQ(hub().doveCount, 0);
  Wait(0.7);
  EXPECT_EQ(hub().doveCount, 3);
  driver().Move(OnScreen({}));
  Wait(0.7);
  EXPECT_EQ(hub().doveCount, 3);
  driver().Move(button);
  Wait(0.2);
  EXPECT_EQ(hub().doveCount, 4);
  driver().Release();
  Wait(0.7);
  EXPECT_EQ(hub().doveCount, 5);

  driver().Press(button);
  driver().Send(PointerEvent{PointerEvent::Kind::kCancel, button});
  Wait(0.7);
  // Five of the 8 portions were thrown before, so 3 left means that the cancelled press cost none.
  EXPECT_TRUE(Sees("(3 / 8)"));
}

TEST_F(OnTheField, SortingLinesUpTheShownFieldAndLeavesAGapForTheCupidsDove) {
  PrepareSeason2Open();
  EnterField();
  std::vector<Node*> doves;
  for (const int number : {3, 9, 1, 8, 2, 7, 4, 6, 5, 61})
    doves.push_back(&AddDove(number, {1, -2}));
  doves[3]->Get<DoveEat>()->isCupid = true;
  Tap("OnSortBtnClick");
  Wait(0.6);
  // Listed in the order the doves were added. Sorting runs from the highest number down, seven to
  // a row and 0.8 apart: 9 goes to -2.4, 7 to -0.8, 3 to 2.4, then 2 opens the second row. Dove 8
  // is the cupid's and stays put, but its slot at -1.6 remains empty. Dove 61 belongs to the other
  // field and does not move.
  const Vec2 places[] = {{2.4f, 3},  {-2.4f, 3}, {-1.6f, 2.2f}, {1, -2},   {-2.4f, 2.2f},
                         {-0.8f, 3}, {1.6f, 3},  {0, 3},        {0.8f, 3}, {1, -2}};
  for (std::size_t i = 0; i < doves.size(); ++i) {
    EXPECT_LT((doves[i]->position - places[i]).Length(), 1e-4) << doves[i]->name;
  }
}

TEST_F(OnTheField, ADropMergesOnlyAFreeTwinBelowTheFinalDove) {
  PrepareSeason2Open();
  store().Set(kMutantFound(4), true);
  EnterField();
  // Sets up two doves, drags the first onto the second and reports whether one is left. The field
  // is emptied before returning, so that no case sees the doves of the one before.
  const auto merges = [this](int held, int other, bool otherIsTaken = false) {
    AddDove(held, {-2, 0});
    AddDove(other, {2, 0}).Get<DoveEat>()->isCupid = otherIsTaken;
    DragOnto(OnScreen({-2, 0}), OnScreen({2, 0}));
    const bool merged = Flock().size() == 1;
    while (!hub().doveList.empty()) hub().DM->RemoveDove(*hub().doveList.front());
    return merged;
  };
  EXPECT_TRUE(merges(3, 3));
  EXPECT_FALSE(merges(3, 4));
  EXPECT_FALSE(merges(3, 3, true));
  EXPECT_FALSE(merges(60, 60));
  hub().isPlusOnOff = false;
  EXPECT_FALSE(merges(3, 3));
}

TEST_F(OnTheField, ADraggedDoveSlidesAlongTheEdgeAndItsPlaceIsSaved) {
  EnterField();
  AddDove(1);
  driver().Press(OnScreen({}));
  driver().Move(OnScreen({1, 2}));
  // A height of 7 is past the edge. The dove follows the finger sideways to -1 but keeps its last
  // valid height of 2.
  driver().Move(OnScreen({-1, 7}));
  driver().Release();
  // A kill gives the game no chance to save on exit, so the place must have been stored by the
  // release.
  driver().Kill();
  EXPECT_LT((store().Get(kDovePosition(1)) - Vec2{-1, 2}).Length(), 1e-3);
}

TEST_F(OnTheField, ASecondFingerFreezesTheDragAndAnyReleaseEndsIt) {
  PrepareDiscoveredUpTo(2);
  store().Set(kMutantFound(2), true);
  EnterField();
  const Node& held = AddDove(1, {-2, 0});
  const Node& twin = AddDove(1, {2, 0});
  driver().Press(OnScreen({-2, 0}), 1);
  driver().Press(OnScreen({2, 0}), 2);
  // Taken once the second finger is down, so the check below compares just the moves that follow.
  const Vec2 frozen = held.position;
  driver().Move(OnScreen({2, 0}), 1);
  driver().Move(OnScreen({2, 3}), 2);
  EXPECT_EQ(held.position, frozen);
  EXPECT_EQ(twin.position, (Vec2{2, 0}));
  driver().Release(2);
  driver().Release(1);
  EXPECT_THAT(Flock(), ElementsAre(2));

  driver().Press(OnScreen({2, 0}));
  // Changed while the dove is held. The release must still clear both flags, or the dove would
  // remain grabbed.
  hub().isPanel = false;
  driver().Release();
  EXPECT_FALSE(hub().DM->bMouseButtonDown);
  EXPECT_FALSE(hub().doveList.front()->Get<DoveEat>()->isTouch);
}

TEST_F(OnTheField, ThirtyAndSixtyFramesASecondEarnTheSame) {
  // Neither 0.26 nor 0.51 seconds is a whole number of frames. A timer that dropped the remainder
  // would refill every 16 frames at 30 a second and every 31 at 60, giving 75 and 77 portions
  // instead of 78 for both.
  store().Set(kPeckSeconds, 0.26f);
  store().Set(kFoodSeconds, 0.51f);
  store().Set(kFoodCap, 100);
  for (const int framesPerSecond : {30, 60}) {
    // The previous round has saved its dove and feathers, so they are taken out before the next
    // entry.
    store().Set(kDovesOnField(3), 0);
    store().Set(kFeathers, 0);
    store().Set(kFoodStock, 100);
    EnterField();
    // The stock is full on entry and emptied here, so the refill is timed from this point and not
    // from somewhere within the entry.
    store().Set(kFoodStock, 0);
    hub().FD->FoodReset();
    AddDove(3);
    PlayAt(framesPerSecond, 40);
    EXPECT_EQ(store().Get(kFeathers), 71 * FeathersOf(3)) << framesPerSecond;
    // 40 / 0.51 is 78.4, hence 78 whole refills, well below the cap of 100 that would stop them.
    EXPECT_EQ(store().Get(kFoodStock), 78) << framesPerSecond;
    driver().Quit();
  }
}

}  // namespace
}  // namespace featherfield
