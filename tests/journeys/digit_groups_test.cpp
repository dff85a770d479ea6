// Counts of a thousand and more are grouped by thousands as the language groups them, wherever the
// player reads every digit.

#include "minigames/challenge/paradise.h"
#include "progression/attendance/attendance_popup.h"
#include "progression/progression_keys.h"
#include "progression/trophies/trophy.h"
#include "shell/shell_keys.h"
#include "shop/golden/gold_item.h"
#include "support/field_journey.h"

namespace featherfield {
namespace {

struct Groups {
  Language language;
  const char* featherGoal;    // The feather trophy's title at its sixth tier.
  const char* lastGiftDay;    // The gift of the round's last day, at the top attendance level.
  const char* goldenBalance;  // Over the golden-feather shop.
  const char* challengeBar;   // The feathers the first challenge stage asks for.
  const char* tapTally;       // What a tap of twenty doves 50 gathers.
};

const Groups kGroups[] = {
    {Language::kEnglish, "Save up 19,440 feathers", "6,000", "12,345", "10,000/10,000", "+1,000"},
    {Language::kGerman, "Spare 19.440 Federn", "6.000", "12.345", "10.000/10.000", "+1.000"},
    {Language::kFrench, "Amasse 19\u00A0440 plumes", "6\u00A0000", "12\u00A0345",
     "10\u00A0000/10\u00A0000", "+1\u00A0000"},
    {Language::kKorean, "깃털 19,440개 모으기", "6,000", "12,345", "10,000/10,000", "+1,000"},
};

void PrintTo(const Groups& groups, std::ostream* out) {
  *out << OfferedOrEnglish(static_cast<int>(groups.language)).name;
}

class DigitGroups : public FieldJourney, public testing::WithParamInterface<Groups> {
 protected:
  void SetUp() override {
    FieldJourney::SetUp();
    SpeakIn(GetParam().language);
    store().Set(kTrophyMoneyTier, 5);
    store().Set(kAttendanceCount, 779);  // The last day of a round at level 50.
    store().Set(kGoldenFeathers, 12'345);
    PrepareDoves(50, 20);  // Enough to take the feather challenge.
  }
};

TEST_P(DigitGroups, FollowTheLanguage) {
  const Groups& groups = GetParam();
  EnterField();
  EXPECT_EQ(runtime().Instance<Trophy>()->CardOf(TroName::money).title->text(), groups.featherGoal);
  EXPECT_EQ(runtime().Instance<GoldItem>()->goldCountText->text(), groups.goldenBalance);
  Tap("AttendanceCheck_On");
  EXPECT_EQ(runtime().Instance<AttendancePopup>()->days.back().money->text(), groups.lastGiftDay);
  Back();

  Tap("ContentsActivePanel");
  Tap("PanelActive");
  WaitUntil([&] { return CanTap("StartBtn"); });
  EXPECT_EQ(runtime().root().Find("Managers")->Get<Paradise>()->featherText->text(),
            groups.challengeBar);
  Tap("StartBtn");
  Wait(2.7);
  driver().Tap(Vec2{270, 600});
  EXPECT_TRUE(Sees(groups.tapTally));
}

INSTANTIATE_TEST_SUITE_P(Languages, DigitGroups, testing::ValuesIn(kGroups), LanguageOf<Groups>);

}  // namespace
}  // namespace featherfield
