/*
 * Works the settings panel and its popups through taps on named buttons, then checks the screen,
 * the store and the runtime. The fixture prepares a returning player, and each test first enters
 * the field and opens the panel, some going straight on to the gifts. Two tests end the process by
 * a kill or a quit and enter again, so what they read afterwards has to come from the save.
 */
#include <functional>

#include "core/app/data_manager.h"
#include "online/account/gpgs_mng.h"
#include "shell/gifts.h"
#include "shell/panels.h"
#include "shell/setting.h"
#include "support/journey.h"

namespace featherfield {
namespace {

using testing::ElementsAre;

class SettingsPanel : public Journey {
 protected:
  SettingsPanel() { PrepareReturningPlayer(); }

  void OpenSettings() {
    EnterField();
    Tap("SettingActivePanel");
  }
  void OpenGifts() {
    OpenSettings();
    Tap("GiftPanelBtn");
  }
};

TEST_F(SettingsPanel, TheSwitchesShowTheirStateAndOutliveAKill) {
  OpenSettings();
  // Each switch is turned off and on again, so the next one starts with no "Off" on the screen.
  // One left off would fail the next check.
  for (const char* action : {"BGMBtn", "SFXBtn", "FeatherFont_Click"}) {
    PointOf(action);
    EXPECT_FALSE(Sees("Off")) << action;
    Tap(action);
    EXPECT_TRUE(Sees("Off")) << action;
    Tap(action);
  }
  // Flips all four before the kill: three go off, and the low frame rate goes on.
  for (const char* action : {"BGMBtn", "SFXBtn", "LowOnOff", "FeatherFont_Click"}) Tap(action);
  ExpectAllTextsFit();
  driver().Kill();

  EnterField();
  EXPECT_EQ(runtime().targetFrameRate, 30) << "before the panel is ever opened";
  for (const auto& key : {kMusicOn, kEffectsOn, kFeatherTextsOn}) EXPECT_FALSE(store().Get(key));
  Tap("SettingActivePanel");
  // The low rate survived the kill, so this tap takes it off: the target goes from 30 to 60.
  Tap("LowOnOff");
  EXPECT_EQ(runtime().targetFrameRate, 60);
  EXPECT_FALSE(store().Get(kLowFrameRateOn));
}

TEST_F(SettingsPanel, LeadsToTheCreditsTheLinksAndTheExit) {
  OpenSettings();
  Tap("CafeLink");
  Tap("FacebookLink");
  EXPECT_THAT(driver().device().openedAddresses,
              ElementsAre("https://example.org/featherfield/community",
                          "https://example.org/featherfield/news"));
  EXPECT_TRUE(Sees("id: " + runtime().Instance<DataManager>()->userInfo.accountID));

  Tap("CreditExitBtn:true");
  Tap("SetCutomTitle");
  EXPECT_TRUE(store().Get(kCustomTitle));
  ExpectAllTextsFit();
  Back();

  Tap("SettingExitBtn");
  Tap("ExitBtn");
  EXPECT_FALSE(driver().IsRunning());
}

TEST_F(SettingsPanel, ItsPopupsCoverItExactly) {
  OpenSettings();
  // The written return type keeps the reference; without it the lambda would try to return a Node
  // by value.
  const auto panel = [this](PANEL_NAME name) -> const Node& {
    return *runtime().Instance<Panels>()->Panel_panels[static_cast<int>(name)];
  };
  struct Popup {
    const char* opener;
    // A call and not a stored reference, so that the node is looked up after its opener has been
    // tapped.
    std::function<const Node&()> node;
    const char* closer;
  };
  const Popup popups[] = {
      {"OnLanguageBtnClick", [&]() -> const Node& { return panel(PANEL_NAME::POP_UP__LANGUAGE); },
       "Panel_CloseBtn:POP_UP__LANGUAGE"},
      {"CreditExitBtn:true",
       [this]() -> const Node& { return *runtime().Instance<Setting>()->creditPanel; },
       "CreditExitBtn:false"},
      {"OnLeaderboardBtnClick",
       [this]() -> const Node& { return runtime().Instance<LeaderboardScreen>()->node(); },
       "OnAnyButtonClick"},
  };
  const Node& card = *panel(PANEL_NAME::SETTING).Find("Card");
  for (const auto& [opener, shown, closer] : popups) {
    SCOPED_TRACE(opener);
    Tap(opener);
    Wait(0.5);
    const Node& popup = *shown().Find("Card");
    EXPECT_EQ(popup.Size(), card.Size());
    EXPECT_EQ(popup.WorldPosition(), card.WorldPosition());
    Tap(closer);
    EXPECT_TRUE(panel(PANEL_NAME::SETTING).activeSelf());
  }
}

TEST_F(SettingsPanel, AChosenLanguageRestartsTheGameAndOnlyKoreanHasTheGameIcons) {
  OpenSettings();
  Tap("OnLanguageBtnClick");
  Tap("Panel_CloseBtn:POP_UP__LANGUAGE");
  EXPECT_FALSE(CanTap("OpenLink:games"));
  Tap("OnLanguageBtnClick");
  for (const OfferedLanguage& offered : kOfferedLanguages) {
    PointOf("OnLanguageSelectBtnClick:" + std::string(offered.buttonName));
  }
  ExpectAllTextsFit();

  Tap("OnLanguageSelectBtnClick:Korean");
  // The choice restarted the game, so the field has to be entered again.
  OpenSettings();
  Tap("OpenLink:games");
  EXPECT_TRUE(Sees("효과음"));
  ExpectAllTextsFit();
}

TEST_F(SettingsPanel, EachGiftPaysOnceThroughADoubleTapAndTheLastClearsTheMarks) {
  OpenGifts();
  const int before = store().Get(kDiamonds);
  Gifts& gifts = *runtime().Instance<Gifts>();
  for (int gift = 0; gift < SETTING_GIFT_COUNT; ++gift) {
    // Claiming some gifts is not enough: the marks stay up until the last one is claimed.
    for (const Handle<Node>& mark : gifts.giftMark) EXPECT_TRUE(mark->activeSelf());
    const std::string action = "GiftBTN:" + std::to_string(gift);
    Tap(action);
    EXPECT_FALSE(CanTap(action));
    gifts.GiftBTN(gift);  // A second finger that was already on the button.
  }
  Wait(1);
  // That is 2225 diamonds. Paying the direct second calls too would double it to 4450.
  EXPECT_EQ(store().Get(kDiamonds), before + 5 * 200 + 1225);
  for (const Handle<Node>& mark : gifts.giftMark) EXPECT_FALSE(mark->activeSelf());
  ExpectAllTextsFit();
}

TEST_F(SettingsPanel, AGiftInMidFlightIsPaidOnceAfterAQuitOrAKill) {
  OpenGifts();
  const int before = store().Get(kDiamonds);
  Tap("GiftBTN:0");
  driver().Quit();

  OpenGifts();
  Tap("GiftBTN:5");
  // Gift 0 came through the quit, while the 1225 of gift 5 are not yet in the store. The kill
  // therefore strikes between the tap and the payment.
  EXPECT_EQ(store().Get(kDiamonds), before + 200);
  driver().Kill();

  OpenGifts();
  Wait(1);
  EXPECT_EQ(store().Get(kDiamonds), before + 200 + 1225);
  EXPECT_FALSE(CanTap("GiftBTN:0"));
  EXPECT_FALSE(CanTap("GiftBTN:5"));
}

}  // namespace
}  // namespace featherfield
