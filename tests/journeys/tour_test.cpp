// Every screen in every language, on a short and on a tall window: each text fits its box, none is
// left in Korean, and the game asks for no term that the language lacks.

#include <charconv>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/season.h"
#include "field/creatures/creature_table.h"
#include "field/egg/egg.h"
#include "field/food/food_auto.h"
#include "field/season2_creatures/npc_levels.h"
#include "minigames/minigame_keys.h"
#include "platform/scene/view.h"
#include "platform/services/localization.h"
#include "platform/widgets/text.h"
#include "progression/book/new_dove_popup.h"
#include "progression/progression_keys.h"
#include "shell/panels.h"
#include "shell/shell_keys.h"
#include "support/field_journey.h"

namespace featherfield {
namespace {

// A name and never a term: the language list names each language in its own words.
const std::set<std::string, std::less<>> kKoreanEverywhere = {"한국어"};

bool IsHangul(char32_t letter) {
  return (letter >= 0x1100 && letter <= 0x11FF) || (letter >= 0x3130 && letter <= 0x318F) ||
         (letter >= 0xA960 && letter <= 0xA97F) || (letter >= 0xAC00 && letter <= 0xD7FF);
}

// Hangul is all in the three-byte part of UTF-8.
bool HasHangul(std::string_view text) {
  for (std::size_t at = 0; at + 2 < text.size(); ++at) {
    const auto byte = [&](std::size_t i) { return static_cast<char32_t>(text[at + i]) & 0xFF; };
    if ((byte(0) & 0xF0) != 0xE0) continue;
    if (IsHangul((byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F))) return true;
  }
  return false;
}

enum class Save { kNew, kLate };

struct TourCase {
  OfferedLanguage language;
  Save save;
  int height;
};

void PrintTo(const TourCase& tour, std::ostream* out) {
  *out << tour.language.name << (tour.save == Save::kNew ? ", a new save, " : ", a late save, ")
       << "540x" << tour.height;
}

enum class Reach { kBoth, kNewOnly, kLateOnly };

// A screen is the taps that reach it from the field, and every screen on the way is looked at:
//   "Action" taps the first such button, "Action#2" the second, and "?Action" taps it if it is
//   there; "tap Action until Other" taps one until the other can be
//   tapped; "until Action" waits for the button; "back" is the back key; "wait N" plays N seconds;
//   "field 1" and "field 2" go to that field by its switch, unless it is shown already;
//   "minute N" and "beaver time" make the prompts of minute N and the beaver's banner due a second
//   later;
//   "disk full" and "disk free" make every save fail and then succeed again;
//   "crack an egg" puts out the egg and cracks it into its advert offer;
//   "every dove" presents each dove and each mutant, as their entries in the book do.
struct Visit {
  std::string_view name;
  std::vector<std::string_view> steps;
  Reach reach = Reach::kBoth;
};

const std::vector<Visit>& Visits() {
  static const std::vector<Visit> visits = {
      {"the field", {"field 1", "wait 1"}},
      {"the tip", {"field 1", "TipEnd"}},
      {"the guide box",
       {"field 1", "GuideQuest_UIMoveBtnClick", "wait 0.5", "GuideQuest_UIMoveBtnClick",
        "?GuideQuest_CompleteBtnClick", "wait 1"}},
      {"the field upgrades",
       {"field 1", "ItemActivePanel", "Panel_Change:0", "DoveMaxCount", "FoodUpgrade"}},
      {"the helpers", {"field 1", "ItemActivePanel", "Panel_Change:1"}},
      {"the scenery",
       {"field 1", "ItemActivePanel", "Panel_Change:2", "SelectBtn:1", "Background_Buy:bg1",
        "?BackgroundBuy_Buy", "wait 1"}},
      {"the golden shop",
       {"field 1", "ItemActivePanel", "Panel_Change:3", "?LastDoveToGold", "?SecondBuyBtn"}},
      {"the dove shop", {"field 1", "DovebuyActivePanel", "DoveCreateDia:1"}},
      {"the book", {"field 1", "DogamActivePanel", "PanelChange:0", "Basic_OnClick"}},
      {"the doves", {"DogamActivePanel", "every dove"}, Reach::kLateOnly},
      {"the mutants", {"DogamActivePanel", "PanelChange:1", "AbilityPanel"}},
      {"the abilities", {"DogamActivePanel", "PanelChange:1", "MutantSummaryAcativePanel"}},
      {"the second season's book", {"DogamActivePanel", "PanelChange:2"}},
      {"the book's scenery", {"DogamActivePanel", "PanelChange:3", "Basic_Click:stage1"}},
      {"the scenery collection", {"DogamActivePanel", "PanelChange:3", "OpenCollection"}},
      {"the quests", {"QuestActivePanel"}},
      {"the trophies", {"TrophyActivePanel", "?All_Btn", "wait 1"}},
      {"the diamond shop", {"DiaMarketActivePanel", "AdDiaBtn", "wait 1"}},
      {"the settings", {"SettingActivePanel"}},
      {"the gifts", {"SettingActivePanel", "GiftPanelBtn", "GiftBTN:0", "wait 1"}},
      {"the language list", {"SettingActivePanel", "OnLanguageBtnClick"}},
      {"the credits", {"SettingActivePanel", "CreditExitBtn:true"}},
      {"the leaderboards", {"SettingActivePanel", "OnLeaderboardBtnClick"}},
      {"the cloud",
       {"SettingActivePanel", "CloudActivePanel", "OnFBSaveBtnClick", "OnYesButtonClick",
        "wait 1"}},
      {"the question before quitting", {"SettingActivePanel", "SettingExitBtn"}},
      {"the back key's question", {"field 1", "back"}},
      {"the attendance", {"AttendanceCheck_On"}},
      {"burning", {"field 1", "BurningAcativePanel", "Burning_OnButtonUp", "wait 2"}},
      {"wandering", {"Panel_MoveOnOff"}},
      {"the feeder", {"field 1", "FoodAutoOnOff"}, Reach::kLateOnly},
      {"merging", {"Panel_PlusOnOff", "CupidOnOff"}},
      {"the challenge's warning",
       {"field 1", "ContentsActivePanel", "PanelActive"},
       Reach::kNewOnly},
      {"the prompts",
       {"field 1", "minute 30", "wait 61", "GlimmorPanelActiveFalse", "wait 0.5"},
       Reach::kLateOnly},
      {"the social page's prompt", {"field 1", "minute 23", "wait 61"}, Reach::kLateOnly},
      {"the full disk", {"field 1", "disk full", "wait 1.5", "disk free", "wait 1.5"}},
      {"the egg", {"field 1", "crack an egg", "wait 0.5", "PopupActiveNo"}},
      {"the beaver's banner", {"field 1", "beaver time", "wait 1.5"}, Reach::kLateOnly},
      {"the games",
       {"field 1", "ContentsActivePanel", "ContentsSeason1_Active:0",
        "ContentsPanel_TreasureTextBtn:0", "TreasurePanelOpen", "TreasureTextBtn:0"}},
      {"the automatic exchange", {"field 1", "Panel_AutoLastDoveToGold"}, Reach::kLateOnly},
      {"the merge game",
       {"field 1", "ContentsActivePanel", "ContentsSeason1_Active:1", "MiniGamePopupOpen",
        "GameStart", "wait 3", "back", "until MainSceneMove", "MainSceneMove", "wait 1"},
       Reach::kLateOnly},
      {"the merge game's cool-down",
       {"field 1", "ContentsActivePanel", "ContentsSeason1_Active:1", "MiniGamePopupOpen"},
       Reach::kLateOnly},
      {"the feather challenge",
       {"field 1", "ContentsActivePanel", "PanelActive", "until StartPopupOff", "StartPopupOff",
        "InfoBtn", "StartBtn", "wait 3", "EatTouch", "wait 31", "?ResultBtn", "?ResultBtnFail",
        "wait 1"},
       Reach::kLateOnly},
      {"the second field's upgrades",
       {"field 2", "ItemActivePanel", "Panel_Change:0"},
       Reach::kLateOnly},
      {"the second field's helpers",
       {"field 2", "ItemActivePanel", "Panel_Change:1"},
       Reach::kLateOnly},
      {"the second field's scenery",
       {"field 2", "ItemActivePanel", "Panel_Change:2"},
       Reach::kLateOnly},
      {"the second field's golden shop",
       {"field 2", "ItemActivePanel", "Panel_Change:3"},
       Reach::kLateOnly},
      {"the second field's dove shop", {"field 2", "DovebuyActivePanel"}, Reach::kLateOnly},
      {"whack-a-dove",
       {"field 2", "ContentsActivePanel", "Basic_GameEnter", "Game_GameStart", "wait 3", "back",
        "ExitPopUp:false", "wait 30"},
       Reach::kLateOnly},
      {"the treasure dig",
       {"field 2", "ContentsActivePanel", "Basic_GameEnter#2", "Basic_GameStart",
        "tap Basic_Touch until Basic_GameExit_Reward", "Basic_GameExit_Reward", "wait 1"},
       Reach::kLateOnly},
      // Last, since it starts the game again.
      {"the restore",
       {"SettingActivePanel", "CloudActivePanel", "OnFBLoadBtnClick", "OnYesButtonClick", "wait 1",
        "?OnAnyButtonClick", "until OnStartButtonClick", "OnStartButtonClick", "wait 3"},
       Reach::kLateOnly},
  };
  return visits;
}

class Tour : public FieldJourney, public testing::WithParamInterface<TourCase> {
 protected:
  Tour() {
    options.height = GetParam().height;
    // A new player's save was lost, and the game says so as it starts.
    if (GetParam().save == Save::kNew) std::ofstream(options.dataFolder / "save.db") << "lost";
    SpeakIn(GetParam().language.language);
  }
  void SetUp() override {
    store().Set(kAttendanceAutomatic, false);
    if (GetParam().save == Save::kLate) PrepareLateSave();
  }

  // Two doves from the final one, with the first run behind and every shop and helper open.
  void PrepareLateSave() {
    PrepareReturningPlayer();
    PrepareDoves(59, 2);
    store().Set(kTutorialStep, 8);
    store().Set(kWanderingOn, false);
    store().Set(kFeathers, std::int64_t{1'000'000'000'000'000});
    store().Set(kSilverFeathers, std::int64_t{1'000'000'000'000});
    store().Set(kDiamonds, 1'000'000);
    store().Set(kGoldenFeathers, 100'000);
    for (const SaveKey<int>& level : {kCupidLevel, kMimicLevel, kBeaverLevel, kHamsterLevel}) {
      store().Set(level, 1);
    }
    for (const NpcKind* kind : {&kLarva, &kOwl, &kVulture}) {
      store().Set(kind->levelKey, 0);
      store().Set(kind->timeKey, 1000.0f);  // Each has its turn at once.
    }
    store().Set(kFeederLevel, 1);
    store().Set(kMergeGameSeconds, 6.0f);
    store().Set(kChallengeStage, 3);
  }

  bool IsKorean() const { return GetParam().language.language == Language::kKorean; }

  // Reports each fault once, where it was first seen.
  void Look(const std::string& where) {
    NoteOpenPanels();
    const View view(runtime());
    for (const View::Item& item : view.items()) {
      auto* text = dynamic_cast<Text*>(item.node->graphic());
      if (!text || !text->enabled() || text->color.a <= 0 || item.opacity <= 0) continue;
      const std::string plain = text->PlainText();
      if (plain.empty()) continue;
      if (!text->Fits()) Report(where, '"' + plain + "\" does not fit");
      if (!IsKorean() && HasHangul(plain) && !kKoreanEverywhere.contains(plain)) {
        Report(where, '"' + plain + "\" is in Korean");
      }
    }
    std::string lacking;
    int count = 0;
    for (const std::string& term : runtime().localization().MissingTerms()) {
      if (!reported_.insert("term " + term).second) continue;
      if (++count <= 5) lacking += " \"" + term + '"';
    }
    if (count > 0) {
      ADD_FAILURE() << where << ": asks for " << count << " terms that " << GetParam().language.tag
                    << ".json lacks, such as" << lacking;
    }
  }
  void NoteOpenPanels() {
    if (runtime().SceneIndex() != kMainScene) return;
    const Handle<Panels> panels = runtime().Instance<Panels>();
    for (int panel = 0; panels && panel < kPanelCount; ++panel) {
      const Handle<Node>& node = panels->Panel_panels[panel];
      if (node && node->activeInHierarchy()) shown_.insert(static_cast<PANEL_NAME>(panel));
    }
  }
  // Those that this save or language cannot open are left to the other tours.
  void ExpectEveryPanelShown() {
    std::set<PANEL_NAME> elsewhere;
    if (GetParam().save == Save::kNew) {
      // The second season's, and what comes with playing longer.
      elsewhere = {PANEL_NAME::CONTENTS_SEASON2,         PANEL_NAME::POP_UP__REVIEW,
                   PANEL_NAME::POP_UP__GLIMMOR,          PANEL_NAME::POP_UP__FACE_BOOK,
                   PANEL_NAME::POP_UP__MINI_GAME,        PANEL_NAME::POP_UP__AUTO_LAST_DOVE_TO_GOLD,
                   PANEL_NAME::POP_UP__BACKGROUND_SELECT};
    } else {
      elsewhere = {PANEL_NAME::POP_UP__FACTORY_WARNING};  // The challenge is open.
    }
    if (!IsKorean()) elsewhere.insert(PANEL_NAME::POP_UP__EXIT2);
    const Handle<Panels> panels = runtime().Instance<Panels>();
    ASSERT_TRUE(panels);
    for (int panel = 0; panel < kPanelCount; ++panel) {
      const auto name = static_cast<PANEL_NAME>(panel);
      if (!panels->Panel_panels[panel] || elsewhere.contains(name) || shown_.contains(name)) {
        continue;
      }
      ADD_FAILURE() << "No visit shows panel " << panel << " of PANEL_NAME";
    }
  }

  void Report(const std::string& where, const std::string& problem) {
    if (reported_.insert(problem).second) ADD_FAILURE() << where << ": " << problem;
  }

  // A new player starts offline, is asked to try again, and is offered a copy that another device
  // left in the cloud, which they decline. A late one meets an outdated version first, and then a
  // failed sign-in, and plays as a guest.
  void WatchTheIntro() {
    const bool isNew = GetParam().save == Save::kNew;
    if (isNew) {
      driver().cloud().Set("User/GOOGLE/local", Json("elsewhere"));
      driver().cloud().Set("GameData/elsewhere/DATA/DIA", Json(4321));
    } else {
      driver().cloud().Set("System/Version", Json("999.0.0"));
      std::ofstream(options.dataFolder / "settings.json")
          << R"({"gameServices": {"signIn": false}})";
    }
    driver().device().reachable = !isNew;
    bool isLeftBehind = false;  // The offer, or the sign-in.
    Start();
    // Its speech bubbles are up for a fifth of a second each.
    for (int tenth = 0; !isLeftBehind || !CanTap("OnStartButtonClick"); ++tenth) {
      ASSERT_LT(tenth, 300) << DescribeScreen();
      Wait(0.1);
      Look(runtime().SceneIndex() == 0 ? "the logo" : "the intro");
      if (tenth == kUpdateSeconds * 10) driver().cloud().Set("System/Version", Json("0.0.0"));
      if (CanTap("DismissSaveNotice")) Tap("DismissSaveNotice");
      if (CanTap("OnTryAgainButtonClick")) {
        Tap("OnTryAgainButtonClick");
        driver().device().reachable = true;
      }
      if (CanTap("OnAlertPopUpCloseBtnClick")) {
        Tap("OnAlertPopUpCloseBtnClick");
        Look("the intro");
        Tap("OnYesButtonClick");  // Starts over.
        isLeftBehind = true;
      }
      if (!isLeftBehind && CanTap("GPGSLogin")) {
        Tap("GPGSLogin");
        Wait(1);  // The account settles anew, and the start button comes back.
        isLeftBehind = true;
      }
    }
    LoadMainScene();
  }

  SEASON Shown() {
    return bus().Basic_GetEvent<FIELD_MANAGER___BASIC__GET_SEASON>().value_or(SEASON::NONE);
  }
  bool IsOnTheField() {
    return CanTap("ItemActivePanel") &&
           (CanTap("Food_ButtonUp") || CanTap("Food_Season2FoodThrow"));
  }

  void Take(std::string_view step) {
    const auto rest = [&](std::string_view head) { return step.substr(head.size()); };
    if (step == "back") return Back();
    if (step.starts_with("wait ")) return Wait(std::stod(std::string(rest("wait "))));
    // Set the clocks of what comes unasked a second short.
    if (step.starts_with("minute ")) {
      return store().Set(kPlayMinutes, std::stoll(std::string(rest("minute "))) - 1);
    }
    if (step == "beaver time") return store().Set(kBeaverSeconds, kBeaverSecondsApart - 1);
    if (step == "every dove") return PresentEveryDove();
    if (step == "disk full" || step == "disk free")
      return driver().SetDiskFull(step == "disk full");
    if (step == "crack an egg") return CrackAnEgg();
    if (step.starts_with("until ")) {
      return WaitUntil([&] { return CanTap(rest("until ")); }, 60);
    }
    if (step.starts_with("field ")) {
      const SEASON wanted = rest("field ") == "1" ? SEASON::_1 : SEASON::_2;
      if (Shown() == wanted) return;
      Tap(wanted == SEASON::_1 ? "Basic_ActiveField_WithAnimation:_1"
                               : "Basic_ActiveField_WithAnimation:_2");
      return Wait(1.5);
    }
    if (step.starts_with("tap ")) {
      const std::size_t until = step.find(" until ");
      const std::string_view action = step.substr(4, until - 4);
      const std::string_view goal = step.substr(until + 7);
      for (int taps = 0; !CanTap(goal); ++taps) {
        ASSERT_LT(taps, 300) << DescribeScreen();
        if (CanTap(action)) Tap(action);
        Wait(0.2);
      }
      return;
    }
    if (step.starts_with('?')) {
      if (CanTap(rest("?"))) Tap(rest("?"));
      return;
    }
    const std::size_t mark = step.find('#');
    if (mark == std::string_view::npos) {
      DismissPopupsBefore(step);  // Something may have opened by itself.
      return Tap(step);
    }
    int which = 0;
    std::from_chars(step.data() + mark + 1, step.data() + step.size(), which);
    const std::string_view action = step.substr(0, mark);
    WaitUntil([&] { return ButtonsNamed(action).size() >= static_cast<std::size_t>(which); });
    driver().Tap(ButtonsNamed(action)[which - 1]);
  }
  // Four taps, and an offer to watch an advert for more.
  void CrackAnEgg() {
    constexpr int kOffer = 29;
    hub().EG->PutOut();
    for (int tap = 0; tap < 3; ++tap) TapThing("EGG");
    random().NextInt({0, 101}, kOffer);
    TapThing("EGG");
  }
  void PresentEveryDove() {
    for (int index = 0; index < tables().LastDoveNumber(); ++index) {
      const std::string number = std::to_string(index + 1);
      runtime().Instance<NewDovePopup>()->DogamPopup(index);
      driver().Frame();
      Look("the book, at dove " + number);
      Tap("DogamPanelActive");
      bus().Basic_GetEvent<MUTANT_DOVE___POP_UP__DOGAM_POP_UP>(index);
      driver().Frame();
      Look("the book, at mutant " + number);
      Tap("DogamPanelActive");
    }
  }
  std::vector<Vec2> ButtonsNamed(std::string_view action) {
    std::vector<Vec2> points;
    for (const Screen::Spot& button : ButtonsOnScreen(runtime())) {
      if (button.name == action) points.push_back(button.point);
    }
    return points;
  }

  void ReturnToTheField(const std::string& from) {
    for (int tries = 0; tries < 10; ++tries) {
      Wait(0.3);
      DismissPopups();
      const bool onTheMainScene = runtime().SceneIndex() == kMainScene;
      if (onTheMainScene && CanTap("Panel_BackArrowBtn")) {
        Tap("Panel_BackArrowBtn");
      } else if (onTheMainScene && IsOnTheField()) {
        return;
      } else {
        Back();
      }
    }
    FAIL() << "No way back from " << from << "\n" << DescribeScreen();
  }

  void VisitEveryScreen() {
    for (const Visit& visit : Visits()) {
      const Reach skipped = GetParam().save == Save::kNew ? Reach::kLateOnly : Reach::kNewOnly;
      if (visit.reach == skipped) continue;
      const std::string where(visit.name);
      ReturnToTheField(where);
      for (const std::string_view step : visit.steps) {
        Take(step);
        Wait(0.3);
        Look(where);
      }
      ReturnToTheField(where);
    }
  }

  // Does as the finger shows, a second at a time, until the first run is over.
  void FollowTheFirstRun() {
    for (int second = 0; data().tutorial < kFirstRunOver; ++second) {
      ASSERT_LT(second, 120) << "stuck at step " << data().tutorial << "\n" << DescribeScreen();
      const std::string where = "the first run, at step " + std::to_string(data().tutorial);
      std::vector<Vec2> path;
      for (int frame = 0; frame < Driver::kFramesPerSecond; ++frame) {
        driver().Frame();
        if (const std::optional<Vec2> tip = Fingertip();
            tip && View(runtime()).HitAt(*tip).onField) {
          path.push_back(*tip);
        }
      }
      Look(where);
      const std::optional<Vec2> tip = Fingertip();
      if (!tip) {
        DismissPopups();
        continue;
      }
      if (!View(runtime()).HitAt(*tip).onField) {
        driver().Tap(*tip);
        continue;
      }
      const auto farthestFrom = [&path](Vec2 point) {
        return std::ranges::max(path, {}, [point](Vec2 other) { return (other - point).Length(); });
      };
      const Vec2 end = farthestFrom(*tip);
      DragOnto(farthestFrom(end), end);
    }
  }
  std::optional<Vec2> Fingertip() {
    const Node& finger = *runtime().root().Find("TutorialCanvas/Finger");
    if (!finger.activeInHierarchy()) return std::nullopt;
    return OnScreen(finger.WorldPosition());
  }

  // Merges the final dove, and taps each highlight of the walk into the second season.
  void WalkIntoTheSecondSeason() {
    WaitUntil([this] { return IsOnTheField(); });
    DragOnto("DOVE59", "DOVE59");
    Wait(0.5);
    Look("the final dove");
    DismissPopups();
    for (int taps = 0; Phase() < kLastPhase; ++taps) {
      ASSERT_LT(taps, 40) << "stuck at phase " << Phase() << "\n" << DescribeScreen();
      const Vec2 highlight = PointOf("Basic_Click:0");
      Look("the walk into the second season, at phase " + std::to_string(Phase()));
      driver().Tap(highlight);
    }
    Look("the walk's gift");
    Tap("Season2_Switch");
    Wait(0.5);
    Look("the second field");
  }
  int Phase() {
    return bus().Basic_GetEvent<TUTORIAL___SEASON2__VALUE_PHASE>(std::nullopt).value_or(0);
  }

  static constexpr int kFirstRunOver = 8;
  static constexpr int kUpdateSeconds = 10;        // Past the intro.
  static constexpr int kBeaverSecondsApart = 200;  // At its first level.
  static constexpr int kLastPhase = 29;

 private:
  std::set<std::string, std::less<>> reported_;
  std::set<PANEL_NAME> shown_;
};

TEST_P(Tour, EveryScreenReadsWell) {
  WatchTheIntro();
  if (GetParam().save == Save::kNew) {
    FollowTheFirstRun();
  } else {
    WalkIntoTheSecondSeason();
  }
  VisitEveryScreen();
  ExpectEveryPanelShown();
}

std::vector<TourCase> Cases() {
  std::vector<TourCase> cases;
  for (const OfferedLanguage& language : kOfferedLanguages) {
    for (const Save save : {Save::kNew, Save::kLate}) {
      for (const int height : {960, 1260}) cases.push_back({language, save, height});
    }
  }
  return cases;
}

std::string CaseName(const testing::TestParamInfo<TourCase>& info) {
  const TourCase& tour = info.param;
  return std::string(tour.language.name) + (tour.save == Save::kNew ? "_New_" : "_Late_") +
         std::to_string(tour.height);
}

INSTANTIATE_TEST_SUITE_P(Languages, Tour, testing::ValuesIn(Cases()), CaseName);

}  // namespace
}  // namespace featherfield
