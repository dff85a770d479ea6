// Lines that the game puts together from several terms and a figure read as one sentence of the
// language, each where the player meets it.

#include "field/season2_creatures/npc_levels.h"
#include "progression/progression_keys.h"
#include "support/field_journey.h"

namespace featherfield {
namespace {

struct Lines {
  Language language;
  const char* chestGoalOfOne;  // On the trophy board.
  const char* eggGoalOfTwo;
  const char* nestBirdLastStep;  // On the helpers' page, a level short of the top.
  const char* owlLastStep;
  const char* silverIncome;    // Over the night field.
  const char* attendanceDay;   // On the 31st visit.
  const char* advertDiamonds;  // In the diamond shop.
  const char* peckPace;        // The night field's first upgrade.
  const char* challengeTimer;  // A second into the feather challenge.
};

const Lines kLines[] = {
    {Language::kEnglish, "Open 1 diamond chest", "Crack 2 lucky eggs",
     "between gifts of\n1 -> 2 golden feathers",
     "between gifts of\n5 -> 6 minutes of silver income", "Silver feathers per second: ",
     "Gifts collected: 1 / 30", "30 diamonds\n", "3.0s -> 2.9s", "29.0s left"},
    {Language::kKorean, "다이아 상자에서 1번 찾기", "비둘기 알 2번 깨기",
     "초마다 황금깃털\n1개 -> 2개를 물어 온다.", "초마다\n5분 -> 6분치 은빛 깃털 수입",
     "초당 획득 은빛 깃털 : ", "출석 : 1 / 30", "다이아 30개\n", "3.0초 -> 2.9초", "29.0초 남음"},
    {Language::kGerman, "Öffne 1 Diamantentruhe", "Knacke 2 Glückseier",
     "bis zum Geschenk:\n1 -> 2 Goldfedern", "bis zum Geschenk:\n5 -> 6 Minuten Silberertrag",
     "Silberfedern pro Sekunde: ", "Geschenke abgeholt: 1 / 30", "30 Diamanten\n", "3,0 s -> 2,9 s",
     "Noch 29,0 s"},
    {Language::kJapanese, "ダイヤ宝箱を1回開ける", "幸運のタマゴを2回割る",
     "秒ごとに\n1枚 -> 2枚の金の羽根", "秒ごとに\n5分 -> 6分ぶんの銀の羽根", "毎秒の銀の羽根",
     "受け取り済み", "ダイヤ30個\n", "3.0秒 -> 2.9秒", "残り29.0秒"},
};

void PrintTo(const Lines& lines, std::ostream* out) {
  *out << OfferedOrEnglish(static_cast<int>(lines.language)).name;
}

class ComposedLines : public FieldJourney, public testing::WithParamInterface<Lines> {
 protected:
  void SetUp() override {
    FieldJourney::SetUp();
    PrepareSeason2Open();
    SpeakIn(GetParam().language);
    store().Set(kTrophyEggTier, 1);
    store().Set(kAttendanceCount, 31);
    store().Set(kOwl.levelKey, kNpcTopLevel - 1);
    store().Set(kVulture.levelKey, kNpcTopLevel - 1);
    store().Set(kDiamonds, 1'000'000);
  }
};

TEST_P(ComposedLines, ReadAsOneSentence) {
  const Lines& lines = GetParam();
  EnterField();
  Tap("AttendanceCheck_On");
  Wait(1);
  EXPECT_TRUE(Sees(lines.attendanceDay));
  Back();

  Tap("DiaMarketActivePanel");
  EXPECT_TRUE(Sees(lines.advertDiamonds));
  Tap("Panel_BackArrowBtn");

  Tap("TrophyActivePanel");
  EXPECT_TRUE(Sees(lines.chestGoalOfOne));
  EXPECT_TRUE(Sees(lines.eggGoalOfTwo));
  Tap("Panel_BackArrowBtn");

  Tap("Basic_ActiveField_WithAnimation:_2");
  Wait(1.5);
  EXPECT_TRUE(Sees(lines.silverIncome));
  Tap("ItemActivePanel");
  Tap("Panel_Change:1");
  EXPECT_TRUE(Sees(lines.nestBirdLastStep));
  EXPECT_TRUE(Sees(lines.owlLastStep));
  Tap("Panel_Change:0");
  EXPECT_TRUE(Sees(lines.peckPace));
  ExpectAllTextsFit();

  Tap("Panel_BackArrowBtn");
  Tap("Basic_ActiveField_WithAnimation:_1");
  Tap("ContentsActivePanel");
  Tap("PanelActive");
  Tap("StartBtn");
  WaitUntil([&] { return Sees(lines.challengeTimer); }, 5);
  ExpectAllTextsFit();
}

INSTANTIATE_TEST_SUITE_P(Languages, ComposedLines, testing::ValuesIn(kLines), LanguageOf<Lines>);

}  // namespace
}  // namespace featherfield
