/*
 * Checks which panels are open after each way of moving through the game: tabs, the arrow, the
 * back key, due prompts, tutorials and the slide between fields. Most tests compare the whole list
 * of open panels, so a leftover one fails them as surely as a missing one. A sheet is accompanied
 * by the back arrow, while pop-ups and the bare field keep the on/off buttons. Some tests swap the
 * panels' contents for empty nodes to try these rules alone, and the last fixture measures layout
 * on a tall screen.
 */
#include <utility>

#include "core/app/data_manager.h"
#include "field/egg/egg.h"
#include "scenes/kit/frames.h"
#include "shell/contents_tabs.h"
#include "shell/exit_popups.h"
#include "shell/panels.h"
#include "shell/pop_up.h"
#include "support/journey.h"

namespace featherfield {
namespace {

using enum PANEL_NAME;
using testing::ElementsAre;
using testing::IsEmpty;

class Navigation : public Journey {
 protected:
  Navigation() { PrepareReturningPlayer(); }

  Panels& panels() { return *runtime().Instance<Panels>(); }
  bool ExitOneShows() { return runtime().Instance<ExitPopups>()->ExitOne->activeSelf(); }

  // Lists panels in the order of the enum, not in the order they were opened. ElementsAre compares
  // order too, so expected names must follow the enum.
  std::vector<PANEL_NAME> Open() {
    std::vector<PANEL_NAME> open;
    for (int i = 0; i < kPanelCount; ++i) {
      const auto name = static_cast<PANEL_NAME>(i);
      if (panels().Panel_GetIsOpen(name)) open.push_back(name);
    }
    return open;
  }
  // So that the rules are tried apart from what the panels hold.
  void UseEmptyPanels() {
    // Panels from BACK_ARROW on keep their real nodes. The field has to be entered first, since
    // the entries replaced here must already exist.
    for (int i = 0; i < static_cast<int>(BACK_ARROW); ++i) {
      panels().Panel_panels.at(i) = hub().node().AddHiddenChild("Panel");
    }
  }
};

TEST_F(Navigation, APanelClosesByItsTabTheArrowAndTheBackKey) {
  EnterField();
  const Image& tab = *panels().BtnArr[static_cast<std::size_t>(ITEM)];
  const std::function<void()> ways[] = {[&] { Tap("ItemActivePanel"); },
                                        [&] { Tap("Panel_BackArrowBtn"); }, [&] { Back(); }};
  for (const auto& close : ways) {
    Tap("ItemActivePanel");
    Wait(0.3);
    EXPECT_THAT(Open(), ElementsAre(ITEM, BACK_ARROW));
    // The flag runs against its name: it is false while a sheet is open and true on the bare
    // field.
    EXPECT_FALSE(hub().isPanel);
    EXPECT_EQ(tab.color, kChosenTab);

    close();
    Wait(0.3);
    EXPECT_THAT(Open(), ElementsAre(ON_OFF__BTNS));
    EXPECT_TRUE(hub().isPanel);
    EXPECT_EQ(tab.color, kWhite);
    // The press that closes the sheet must not also count as a back press on the field, which
    // would ask about quitting.
    EXPECT_FALSE(ExitOneShows());
  }
}

TEST_F(Navigation, TabsNeverStackButTheMutantSummaryDoes) {
  EnterField();
  UseEmptyPanels();
  // The third column is the panel that stays open beside the tab's own: most tabs bring the arrow,
  // settings and burning keep the buttons. Nothing is closed between the presses, so each has to
  // put away the one before.
  const std::tuple<void (Panels::*)(), PANEL_NAME, PANEL_NAME> tabs[] = {
      {&Panels::DovebuyActivePanel, DOVE_BUY, BACK_ARROW},
      {&Panels::SettingActivePanel, SETTING, ON_OFF__BTNS},
      {&Panels::TrophyActivePanel, TROPHY, BACK_ARROW},
      {&Panels::BurningAcativePanel, POP_UP__BURNING, ON_OFF__BTNS},
      {&Panels::QuestActivePanel, QUEST, BACK_ARROW},
      {&Panels::DiaMarketActivePanel, DIA_MARKET, BACK_ARROW},
      {&Panels::CloudActivePanel, CLOUD_PANEL, BACK_ARROW},
      {&Panels::DogamActivePanel, DOGAM, BACK_ARROW}};
  for (const auto& [press, panel, companion] : tabs) {
    (panels().*press)();
    EXPECT_THAT(Open(), ElementsAre(panel, companion));
  }
  panels().MutantSummaryAcativePanel();
  // The trailing space makes this name match no panel, so nothing closes. The exact name below
  // then takes away the summary alone.
  panels().Panel_CloseBtn("DOGAM ");
  EXPECT_THAT(Open(), ElementsAre(DOGAM, POP_UP__MUTANT_SUMMARY, BACK_ARROW));
  panels().Panel_CloseBtn("POP_UP__MUTANT_SUMMARY");
  EXPECT_THAT(Open(), ElementsAre(DOGAM, BACK_ARROW));
}

TEST_F(Navigation, EachPromptClosesItself) {
  EnterField();
  UseEmptyPanels();
  for (const auto& [close, prompt] : {std::pair{&Panels::ReviewPanelActiveFalse, POP_UP__REVIEW},
                                      {&Panels::GlimmorPanelActiveFalse, POP_UP__GLIMMOR},
                                      {&Panels::FaceBookPanelActiveFalse, POP_UP__FACE_BOOK}}) {
    panels().SetShown(prompt, true);
    // Puts the flag in the state of an open panel, so that the check below sees the closing call
    // turn it back.
    hub().isPanel = false;
    (panels().*close)();
    EXPECT_THAT(Open(), ElementsAre(ON_OFF__BTNS));
    EXPECT_TRUE(hub().isPanel);
  }
}

TEST_F(Navigation, TheGamesTabOpensTheShownSeasonAtItsFirstPage) {
  EnterField();
  UseEmptyPanels();
  ContentsTabs& tabs = *runtime().Instance<ContentsTabs>();
  // Empties the list and binds a reference to it in one step, so the pages pushed next are the
  // ones the tabs work on.
  auto& pages = tabs.ContentsSeason2_datas = {};
  for (int i = 0; i < 2; ++i) {
    pages.push_back({Picture(hub().node(), ""), hub().node().AddChild("Page")});
  }
  // Starts on the second page, so that opening the tab has to bring back the first.
  tabs.ContentsSeason2_Active(1);

  panels().ContentsActivePanel();
  EXPECT_THAT(Open(), ElementsAre(CONTENTS_SEASON1, BACK_ARROW));
  // The same tab now leads to the other season's games, and the first season's panel, still open
  // until then, has to give way.
  bus().Basic_GetEvent<FIELD_MANAGER___BASIC__ACTIVE_FIELD>(SEASON::_2);
  panels().ContentsActivePanel();
  Wait(0.3);
  EXPECT_THAT(Open(), ElementsAre(CONTENTS_SEASON2, BACK_ARROW));
  EXPECT_TRUE(pages[0].Basic_panel->activeSelf());
  EXPECT_FALSE(pages[1].Basic_panel->activeSelf());
  EXPECT_EQ(pages[0].Basic_btnImg->color, kChosenTab);
  EXPECT_NE(pages[1].Basic_btnImg->color, kChosenTab);
}

TEST_F(Navigation, TutorialsHoldBackTheCloudPopupsAndTheBackKey) {
  EnterField();
  UseEmptyPanels();
  // An active tutorial canvas is enough to keep the cloud tab from opening its panel.
  panels().TutoCanvas = hub().node().AddChild("Tutorial");
  panels().CloudActivePanel();
  EXPECT_THAT(Open(), ElementsAre(ON_OFF__BTNS));
  Tap("OnAnyButtonClick");

  // From here on the second season's tutorial reports that it is running. The background pop-up is
  // then refused, while the gift still opens and the back key cannot close it.
  bus().Basic_SetEvent<TUTORIAL___SEASON2__GET_IS_ON>(hub(), [] { return true; });
  bus().Basic_GetEvent<PANELS___PANEL__ALL_PANEL_ACTIVE_FALSE>();
  bus().Basic_GetEvent<PANELS___PANEL__ACTIVE_PANEL>(POP_UP__BACKGROUND_SELECT);
  EXPECT_THAT(Open(), IsEmpty());
  bus().Basic_GetEvent<PANELS___PANEL__ACTIVE_PANEL>(GIFT);
  Back();
  EXPECT_THAT(Open(), ElementsAre(GIFT));
}

TEST_F(Navigation, TheBackKeyOnTheFieldAsksBeforeQuitting) {
  EnterField();
  Back();
  // A second press while the question stands neither quits nor takes it away. Only the arrow does.
  Back();
  EXPECT_TRUE(ExitOneShows());
  Tap("Panel_BackArrowBtn");
  EXPECT_FALSE(ExitOneShows());

  // In Korean a different pop-up asks, and there the back key does close it. Hence three presses:
  // open, close, and open again for the exit button.
  runtime().Instance<DataManager>()->sl = Language::kKorean;
  Back();
  EXPECT_THAT(Open(), ElementsAre(POP_UP__EXIT2, ON_OFF__BTNS));
  Back();
  EXPECT_THAT(Open(), ElementsAre(ON_OFF__BTNS));
  Back();
  Tap("GameExitBtn");
  EXPECT_FALSE(driver().IsRunning());
}

TEST_F(Navigation, TheBackKeyDeclinesTheEggsOfferAndLeavesThePanelUnderIt) {
  EnterField();
  Tap("ItemActivePanel");
  Node& offer = *hub().EG->popup;
  offer.SetActive(true);
  // The offer lies in front of the shop sheet, so one press may remove the offer but not the
  // sheet.
  Back();
  EXPECT_FALSE(offer.activeSelf());
  EXPECT_THAT(Open(), ElementsAre(ITEM, BACK_ARROW));
}

// Each press takes one layer away, whether the popup in front has a way out of its own or not.
TEST_F(Navigation, TheBackKeyClosesOnlyThePopupInFront) {
  EnterField();
  using Taps = std::vector<const char*>;
  // The taps open the sheet and then the pop-up over it. The first back press must leave the sheet
  // with its companion, the second the bare field.
  const std::tuple<Taps, PANEL_NAME, PANEL_NAME, PANEL_NAME> stacks[] = {
      {{"DogamActivePanel", "PanelChange:1", "MutantSummaryAcativePanel"},
       DOGAM,
       POP_UP__MUTANT_SUMMARY,
       BACK_ARROW},
      {{"SettingActivePanel", "OnLanguageBtnClick"}, SETTING, POP_UP__LANGUAGE, ON_OFF__BTNS}};
  for (const auto& [taps, panel, popup, companion] : stacks) {
    for (const char* action : taps) {
      Tap(action);
      Wait(0.3);
    }
    EXPECT_THAT(Open(), testing::Contains(popup));
    Back();
    Wait(0.3);
    EXPECT_THAT(Open(), ElementsAre(panel, companion));
    Back();
    Wait(0.3);
    EXPECT_THAT(Open(), ElementsAre(ON_OFF__BTNS));
  }
  panels().SetShown(DOGAM, true);
  panels().SetShown(POP_UP__MUTANT, true);
  // Takes away the pop-up's own answer to the back key, so the general rule has to close it.
  // SetShown brings no companion along, which is why the on/off buttons are still listed beside
  // the sheet.
  panels().Panel_panels[static_cast<std::size_t>(POP_UP__MUTANT)]->Get<PopUp>()->onBack = {};
  Back();
  EXPECT_THAT(Open(), ElementsAre(DOGAM, ON_OFF__BTNS));
}

// At minute 30 two prompts fall due, here behind the daily gift: they come one after another.
TEST_F(Navigation, PromptsThatFallDueWaitTheirTurn) {
  EnterField();
  store().Set(kPlayMinutes, 29);
  Tap("AttendanceCheck_On");
  // 61 s carry the play time from minute 29 over to 30 while the daily gift is open, so both
  // prompts have to wait behind it.
  Wait(61);
  EXPECT_THAT(Open(), ElementsAre(POP_UP__ATTENDANCE_CHECK, ON_OFF__BTNS));
  Tap("AttendanceCheck_Off");
  Wait(0.3);
  EXPECT_THAT(Open(), ElementsAre(POP_UP__GLIMMOR, ON_OFF__BTNS));
  Tap("GlimmorPanelActiveFalse");
  Wait(0.3);
  EXPECT_THAT(Open(), ElementsAre(POP_UP__REVIEW, ON_OFF__BTNS));
  // Each prompt is counted once, so waiting in line neither lost nor repeated one.
  EXPECT_EQ(store().Get(kPromotionsShown), 1);
  EXPECT_EQ(store().Get(kReviewPromptsShown), 1);
}

TEST_F(Navigation, APopupsCardGrowsEachTimeWhileItsListCannotGlide) {
  EnterField();
  const Frame popup = Dialog(*runtime().Instance<ExitPopups>()->ExitOne->parent(), "", 400);
  const ScrollList& list = List(popup.body, Whole());
  // The second round shows that the growth starts again at every showing, not just the first.
  for (int shown = 0; shown < 2; ++shown) {
    popup.node.SetActive(true);
    Wait(0.05);
    // Shortly after opening the card is still under 0.8 of its size and the list has no inertia.
    // By 0.3 s the card stands at exactly 1 and the list may glide again.
    EXPECT_LT(popup.card.scale.x, 0.8f);
    EXPECT_FALSE(list.inertia);
    EXPECT_FALSE(CanTap("ItemActivePanel"));
    Wait(0.25);
    EXPECT_EQ(popup.card.scale.x, 1);
    EXPECT_TRUE(list.inertia);
    popup.node.SetActive(false);
    Wait(0.3);
  }
}

TEST_F(Navigation, TheSlideBlocksOnlyWhatItCoversAndAlwaysEnds) {
  EnterField();
  // With game time stopped, the slide can only end if it runs on real time.
  runtime().timeScale = 0;
  for (const bool isRight : {true, false}) {
    // The first call starts a slide the opposite way and the second turns it round after half a
    // second, so an interrupted slide is tested as well.
    bus().Basic_GetEvent<PANELS___CHANGE_SCENE_SETTING>(!isRight);
    Wait(0.5);
    bus().Basic_GetEvent<PANELS___CHANGE_SCENE_SETTING>(isRight);
    Wait(0.5);
    EXPECT_FALSE(CanTap("ItemActivePanel"));
    EXPECT_FALSE(CanTap("Panel_MoveOnOff"));
    Wait(0.5);
    // One second after the turn the slide has uncovered one side: the shop tab when going right,
    // the on/off button when going left. Half a second later both must be free.
    EXPECT_EQ(CanTap("ItemActivePanel"), isRight);
    EXPECT_EQ(CanTap("Panel_MoveOnOff"), !isRight);
    Wait(0.55);
    EXPECT_TRUE(CanTap("ItemActivePanel"));
    EXPECT_TRUE(CanTap("Panel_MoveOnOff"));
  }
}

class OnATallScreen : public Journey {
 protected:
  // 540 by 1260 is 9:21, taller than the 9:16 the sheets fill. The size is set before the game
  // starts.
  OnATallScreen() {
    options.width = 540;
    options.height = 1260;
    PrepareReturningPlayer();
  }
};

// The back arrow stands on the top edge of whichever sheet is open, a short one included. The
// sheets whose rows fill them at 9:16 reach as high as the rest, their rows sharing the height.
TEST_F(OnATallScreen, AShortSheetRisesFromTheTabBarWithItsArrow) {
  EnterField();
  const auto& panels = runtime().Instance<Panels>()->Panel_panels;
  const Node& arrow = *panels[static_cast<int>(BACK_ARROW)];
  struct Seen {
    float height;
    // Measured between world positions, so it need not share a unit with the height. That is why
    // the two are compared as ratios below.
    float arrowAboveMiddle;
  };
  const auto open = [&](const char* tab, PANEL_NAME name) {
    Tap(tab);
    Wait(0.3);
    const Node& card = *panels[static_cast<int>(name)]->Find("Card");
    return Seen{card.Size().y, arrow.WorldPosition().y - card.WorldPosition().y};
  };
  const Seen book = open("DogamActivePanel", DOGAM);
  const Seen shop = open("DiaMarketActivePanel", DIA_MARKET);
  // The tall sheet is opened again after the short one, so the arrow has to move back up as well
  // as down.
  const Seen bookAgain = open("DogamActivePanel", DOGAM);
  const Seen quests = open("QuestActivePanel", QUEST);
  const Seen trophies = open("TrophyActivePanel", TROPHY);

  EXPECT_LT(shop.height, book.height * 0.8f);
  // If the arrow stands on the top edge, its distance from the card's middle is half the height,
  // so it must shrink by the same factor as the card.
  EXPECT_NEAR(shop.arrowAboveMiddle / book.arrowAboveMiddle, shop.height / book.height, 0.01f);
  EXPECT_FLOAT_EQ(bookAgain.arrowAboveMiddle, book.arrowAboveMiddle);
  for (const Seen& full : {quests, trophies}) EXPECT_FLOAT_EQ(full.height, book.height);
  for (const PANEL_NAME name : {QUEST, TROPHY}) {
    auto& rows = *panels[static_cast<int>(name)]->Find("Card/Body/List")->Get<ScrollList>();
    // Asks for a far scroll. The offset stays at 0 only if the list has nothing to scroll, which
    // means that all rows fit.
    rows.ScrollTo(kShortestCanvas);
    EXPECT_EQ(rows.offset(), 0) << "Not every row of panel " << static_cast<int>(name) << " shows";
  }
}

}  // namespace
}  // namespace featherfield
