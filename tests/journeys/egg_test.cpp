/*
 * Follows an egg from its timer through four taps to its reward, which is either diamonds at once
 * or an advert offer that may be declined. Random draws are scripted before the step that consumes
 * them, so place, kind and prize are known. The store is then read across restarts, exits and
 * kills to see that a reward is neither lost nor paid twice.
 */
#include "field/egg/egg.h"

#include "core/app/game_manager.h"
#include "support/field_journey.h"

namespace featherfield {
namespace {

using testing::IsEmpty;

class EggJourney : public FieldJourney {
 protected:
  // Two neighbouring draws with different outcomes: 29 brings the advert offer and 30 pays
  // straight away.
  static constexpr int kOffer = 29;
  static constexpr int kAtOnce = 30;

  // Four taps, for diamonds.
  void CrackOne(int kind = kAtOnce) {
    random().NextFloat({data().posMin.x, data().pos.x}, 0);
    random().NextFloat({data().posMin.y, data().pos.y}, 0);
    hub().EG->PutOut();
    for (int tap = 0; tap < 3; ++tap) TapThing("EGG");
    // The fourth tap draws the kind and then the prize, so both must be scripted before it.
    random().NextInt({0, 101}, kind);
    random().NextInt({0, 2}, 1);
    TapThing("EGG");
  }
};

TEST_F(EggJourney, ComesOnItsTimerCracksUnderFourTapsAndPays) {
  // 15 seconds less the 5 for the mutant make 10, so there is no egg after 9 seconds and there is
  // one after 10.1.
  store().Set(kEggSeconds, 15);
  store().Set(kMutantFound(3), true);  // Five seconds sooner.
  EnterField();
  for (const int diamonds : {10, 20}) {
    random().NextFloat({data().posMin.y, data().pos.y}, 0);
    Wait(9);
    EXPECT_THAT(Things("EGG"), IsEmpty());
    Wait(1.1);
    ASSERT_EQ(Things("EGG").size(), 1);
    const Vec2 egg = Things("EGG").front();
    for (int tap = 0; tap < 3; ++tap) driver().Tap(egg);
    Wait(3);
    EXPECT_EQ(store().Get(kDiamonds), diamonds - 10);

    random().NextInt({0, 101}, kAtOnce);
    random().NextInt({0, 2}, 1);
    // One more tap would crack the egg. The two extra ones must not pay again, so the total grows
    // by 10 and no more.
    for (int tap = 0; tap < 3; ++tap) driver().Tap(egg);
    Wait(1);
    EXPECT_TRUE(Sees("+10"));
    WaitUntil([&] { return hub().diaText->text() == std::to_string(diamonds); }, 1.2);
  }
  ComeBack();
  EXPECT_EQ(store().Get(kDiamonds), 20);
}

TEST_F(EggJourney, ItsRewardIsCreditedExactlyOnceHoweverTheFlightIsCutShort) {
  const std::pair<const char*, std::function<void()>> exits[] = {
      {"leaving",
       [this] {
         data().LoadScene(kLoadingScene);
         driver().Frame();
       }},
      {"switching language",
       [this] {
         runtime().Instance<GameManager>()->OnLanguageSelectBtnClick("English");
         driver().Frame();
       }},
      {"quitting", [this] { driver().Quit(); }},
      {"being killed", [this] { driver().Kill(); }}};
  int earned = 0;
  EnterField();
  for (const auto& [name, exit] : exits) {
    // The flight is cut at its start and at two later moments. Four exits at three moments make
    // twelve eggs, 120 diamonds in the end.
    for (const double seconds : {0.0, 1.2, 2.2}) {
      CrackOne();
      Wait(seconds);
      exit();
      EnterField();
      earned += 10;
      EXPECT_EQ(store().Get(kDiamonds), earned) << name << " after " << seconds << " s";
    }
  }
  // No egg was cracked since the last entry, so a reward still marked as owed would show up here
  // as a surplus.
  driver().Kill();
  EnterField();
  EXPECT_EQ(store().Get(kDiamonds), earned);
}

TEST_F(EggJourney, ADeclinedOfferPaysNothingAndMakesWayForTheNextEgg) {
  EnterField();
  CrackOne(kOffer);
  Wait(1);
  EXPECT_TRUE(Sees("X 50"));
  EXPECT_EQ(hub().EG->MyReward, AdvertReward::kEggDiamonds);
  ExpectAllTextsFit();

  // Shortened before the offer is declined, so that the next egg is due within the 3.1 seconds
  // allowed below.
  store().Set(kEggSeconds, 3);
  Tap("PopupActiveNo");
  WaitUntil([this] { return hub().EG->eggPrefab->activeSelf(); }, 3.1);
  ComeBack();
  EXPECT_EQ(store().Get(kDiamonds), 0);
}

}  // namespace
}  // namespace featherfield
