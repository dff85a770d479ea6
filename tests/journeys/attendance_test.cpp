/*
 * Drives the attendance calendar through the game's own screens, on a clock that the tests move by
 * hand, and then checks its rules directly. A journey saves its settings, loads the main scene and
 * reads the outcome from diamonds, covered cells and shown texts. Beneath it lies one count of
 * checks, which gives both the day in a round of thirty and the level, and these two set the
 * payment. Automatic mode pays as the popup arrives, manual mode when a day is tapped.
 */
#include <limits>

#include "progression/attendance/attendance_popup.h"
#include "progression/progression_keys.h"
#include "support/field_journey.h"

namespace featherfield {
namespace {

using namespace std::chrono_literals;

class AttendanceJourney : public FieldJourney {
 protected:
  void SetUp() override {
    PrepareReturningPlayer();
    store().Set(kAttendanceAutomatic, true);
    // This text is no date, so the first check is due as soon as the main scene loads.
    store().Set(kAttendanceDue, "NONE");
  }

  void ArriveAtThePopup() {
    LoadMainScene();
    WaitUntil([this] { return CanTap("AttendanceCheck_Off"); });
  }
  void Skip(std::chrono::seconds duration) {
    driver().clock().Skip(duration);
    // Moving the clock runs no game code by itself; the frame lets the game notice the new time.
    driver().Frame();
  }
  int Diamonds() { return store().Get(kDiamonds); }
  std::ptrdiff_t CoveredDays() {
    return std::ranges::count_if(runtime().Instance<AttendancePopup>()->days,
                                 [](const auto& day) { return day.cover->activeSelf(); });
  }
};

TEST_F(AttendanceJourney, ThirtyOneReturnsGoRoundTheCalendar) {
  // The base rises by 100 every six days, each sixth day pays double, and every 15 checks add a
  // tenth. Day 18 is 300 x 2 x 1.1 = 660, and check 31 is day 1 again with two tenths added, 120.
  constexpr int kPaid[] = {100, 100, 100, 100, 100, 200, 200, 200,  200, 200, 200,
                           400, 300, 300, 330, 330, 330, 660, 440,  440, 440, 440,
                           440, 880, 550, 550, 550, 550, 550, 1200, 120};
  ArriveAtThePopup();
  int total = 0;
  for (int check = 0; const int paid : kPaid) {
    EXPECT_EQ(Diamonds(), total += paid) << "check " << check + 1;
    // The covers start over with the round: a check of 29 leaves 30 cells covered, a check of 30
    // just one.
    EXPECT_EQ(CoveredDays(), check % 30 + 1);
    if (++check == 15) {
      EXPECT_TRUE(Sees("Lv.2"));
      EXPECT_TRUE(Sees("15 / 15"));
      EXPECT_TRUE(Sees("1,100")) << "the cells follow the level";
    }
    Tap("AttendanceCheck_Off");
    // A check falls due 20 hours after the last, so 19:58 must pay nothing and three minutes more
    // must pay.
    Skip(19h + 58min);
    EXPECT_EQ(Diamonds(), total);
    Skip(3min);
  }
}

TEST_F(AttendanceJourney, TheCheckAtStartUpPaysAnOwnedSetsBonusOnce) {
  for (const char* name : {"bg10", "bg11"}) store().Set(kBackgroundOwned(name), true);
  ArriveAtThePopup();
  EXPECT_EQ(Diamonds(), 130);
  Wait(0.3);
  ExpectAllTextsFit();
  driver().Kill();
  EnterField();
  EXPECT_EQ(Diamonds(), 130);

  driver().Quit();
  driver().clock().Skip(21h);
  ArriveAtThePopup();
  EXPECT_EQ(Diamonds(), 260);
}

TEST_F(AttendanceJourney, InManualModeAnyDayCollectsAndSwitchingBackPaysAtOnce) {
  store().Set(kAttendanceAutomatic, false);
  // The next check is day 1 of the second round with two tenths added, so it pays 120 however
  // often a day is tapped.
  store().Set(kAttendanceCount, 30);
  EnterField();
  Tap("AttendanceCheck_On");
  Tap("AttendanceCheck_BtnCheckType:Button_Off");
  EXPECT_TRUE(Sees("00:00:00"));
  EXPECT_EQ(Diamonds(), 0);
  for (int tap = 0; tap < 2; ++tap) Tap("AttendanceCheck_BtnDays");
  EXPECT_EQ(Diamonds(), 120);

  Skip(21h);
  EXPECT_EQ(Diamonds(), 120);
  Tap("AttendanceCheck_BtnCheckType:Button_On");
  EXPECT_EQ(Diamonds(), 240);
  Back();
  EXPECT_TRUE(CanTap("AttendanceCheck_On"));
}

TEST_F(AttendanceJourney, ADamagedDateCountsAsDue) {
  // February has no 30th, and the negative count is taken as zero, so the first day's 100 is paid.
  store().Set(kAttendanceDue, "2999-02-30-12-00");
  store().Set(kAttendanceCount, -7);
  ArriveAtThePopup();
  EXPECT_EQ(Diamonds(), 100);
  EXPECT_EQ(store().Get(kAttendanceDue), "2025-05-15-08-00");
}

// A day of the calendar as each language numbers a day of a round: "Day 3", not a length of days.
struct ThirdDay {
  Language language;
  const char* text;
};

void PrintTo(const ThirdDay& day, std::ostream* out) { *out << day.text; }

class AttendanceDays : public AttendanceJourney, public testing::WithParamInterface<ThirdDay> {};

TEST_P(AttendanceDays, AreNumberedAsTheLanguageCountsThem) {
  SpeakIn(GetParam().language);
  ArriveAtThePopup();
  Wait(0.3);
  EXPECT_TRUE(Sees(GetParam().text));
  ExpectAllTextsFit();
}

const ThirdDay kThirdDays[] = {
    {Language::kKorean, "3일"},
    {Language::kEnglish, "Day 3"},
    {Language::kJapanese, "3日目"},
    {Language::kChineseSimplified, "第3天"},
    {Language::kChineseTraditional, "第3天"},
    {Language::kGerman, "Tag 3"},
    {Language::kFrench, "Jour 3"},
    {Language::kSpanish, "Día 3"},
    {Language::kItalian, "Giorno 3"},
    {Language::kRussian, "День 3"},
    {Language::kTurkish, "3. gün"},
};

INSTANTIATE_TEST_SUITE_P(Languages, AttendanceDays, testing::ValuesIn(kThirdDays),
                         LanguageOf<ThirdDay>);

TEST(AttendanceRules, StandingsAtTheEdges) {
  // A row holds checks, day, level and experience. 749 is 49 x 15 + 14; 750 is day 30 rather than
  // 0, and reaches level 50, where level and experience stop growing.
  const std::array<int, 4> cases[] = {{0, 0, 0, 0},
                                      {749, 29, 49, 14},
                                      {750, 30, 50, 0},
                                      {std::numeric_limits<int>::max(), 7, 50, 0}};
  for (const auto& expected : cases) {
    const auto [day, level, exp] = StandingAfter(expected[0]);
    EXPECT_EQ((std::array{expected[0], day, level, exp}), expected);
  }
  EXPECT_EQ(AttendanceReward(30, 50), 6000);
}

TEST(AttendanceRules, ReadsOnlyRealDatesAndCountsDownToThem) {
  for (const char* text : {"", "NONE", "2025-5-14-18-04", "2025-05-14-24-00", "2025-05-14-18-60",
                           "2025-13-01-00-00", "2025-05-14-18-04 ", "2025-05-14--1-04"}) {
    EXPECT_FALSE(ParseAttendanceDate(text)) << text;
  }
  const auto now = ParseAttendanceDate("2025-05-14-12-00").value() + 30s;
  EXPECT_EQ(AttendanceCountdown("2025-05-14-18-04", now), "6:03:30");
  EXPECT_EQ(AttendanceCountdown("2025-05-14-18-04", now + 25s), "6:03:05");
}

}  // namespace
}  // namespace featherfield
