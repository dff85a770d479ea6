/*
 * Shows and hides the panels, whose nodes' own active flags are the record of what is open. A tab
 * press clears everything, then shows its panel, a companion and a tinted tab, while SetShown and
 * the bus events for single panels leave the rest alone. The hub's isPanel turns false when a tab
 * opens its panel and true again when everything is closed through AllPanelActiveFalse. The back
 * key deals with the popup in front first, then with open panels, and asks about leaving only when
 * neither is there.
 */
#include "shell/panels.h"

#include <algorithm>

#include "core/hub/prefs.h"
#include "shell/contents_tabs.h"
#include "shell/exit_popups.h"
#include "shell/pop_up.h"

namespace featherfield {
namespace {

using enum PANEL_NAME;

// The order has to be that of PANEL_NAME, since IndexOf uses the enum's value as the index and
// Panel_CloseBtn casts a position back to the enum. The POP_UP__ prefix matters too:
// Panel_ActivePanvel tells popups by it.
constexpr std::array<std::string_view, kPanelCount> kNames{
    "ITEM",
    "DOVE_BUY",
    "DOGAM",
    "QUEST",
    "TROPHY",
    "SETTING",
    "CLOUD_PANEL",
    "DIA_MARKET",
    "CONTENTS_SEASON1",
    "CONTENTS_SEASON2",
    "GIFT",
    "POP_UP__DOGAM",
    "POP_UP__EXIT2",
    "POP_UP__AD",
    "POP_UP__REVIEW",
    "POP_UP__GLIMMOR",
    "POP_UP__CUPID_CHECK",
    "POP_UP__MINI_GAME",
    "POP_UP__FACTORY",
    "POP_UP__LANGUAGE",
    "POP_UP__BURNING",
    "POP_UP__MUTANT_SUMMARY",
    "POP_UP__FIRST_FREE_DIA",
    "POP_UP__MOVE_ON_OFF",
    "POP_UP__PLUS_ON_OFF",
    "POP_UP__AUTO_LAST_DOVE_TO_GOLD",
    "POP_UP__FACTORY_WARNING",
    "POP_UP__FACE_BOOK",
    "POP_UP__ATTENDANCE_CHECK",
    "POP_UP__SEASON2_MINI_GAME",
    "POP_UP__BACKGROUND_SELECT",
    "POP_UP__BACKGROUND_BUY",
    "POP_UP__MUTANT",
    "POP_UP__INAPP_NOADS",
    "BACK_ARROW",
    "ON_OFF__BTNS",
};

constexpr std::size_t IndexOf(PANEL_NAME name) { return static_cast<std::size_t>(name); }

// What is shown along with a tab's panel.
constexpr PANEL_NAME CompanionOf(PANEL_NAME name) {
  return name == SETTING || name == POP_UP__BURNING ? ON_OFF__BTNS : BACK_ARROW;
}

// The advert buttons of the diamond shop: double feathers, diamonds, the gift, double silver.
constexpr std::array kDiaMarketButtons{0, 1, 3, 5};

}  // namespace

void TintTab(Image& plate, Color color) {
  plate.node().KillTweens();
  plate.node().Animate().TintTo(color, 0.2f);
}

// The book sets its pages up under the loading cover, and then hides itself.
void Panels::Awake() { SetShown(DOGAM, true); }

void Panels::Start() {
  for (std::size_t i = 0; i < BtnArr.size(); ++i) {
    // Taken before any tab is tinted, because AllPanelActiveFalse later fades each plate back to
    // this colour.
    if (BtnArr[i]) btnColor[i] = BtnArr[i]->color;
  }
  // They are built hidden, and a panel's first frame would otherwise rasterise all that is in it.
  // The tabs come first, in their order.
  for (const Handle<Node>& panel : Panel_panels) {
    if (panel) runtime().PrepareWhileIdle(*panel);
  }
  bus().Basic_SetEvent<PANELS___PANEL__ACTIVE_PANEL>(
      *this, [this](PANEL_NAME name) { Panel_ActivePanvel(name); });
  bus().Basic_SetEvent<PANELS___PANEL__DEACTIVE_PANEL>(
      *this, [this](PANEL_NAME name) { Panel_DeActivePanvel(name); });
  bus().Basic_SetEvent<PANELS___PANEL__ALL_PANEL_ACTIVE_FALSE>(
      *this, [this] { Panel_AllPanelActiveFalse(); });
}

void Panels::Update() {
  if (runtime().input().back) PressBack();
}

void Panels::PressBack() {
  if (IsSeason2TutorialOn()) return;
  if (bus().Basic_GetEvent<PANELS___LOADING__GET_UI_ACTIVE>().value_or(false)) return;

  // Only the popup in front goes: a popup that is none of the panels, or one over another panel.
  if (const PopUp* front = PopUp::Frontmost(runtime())) {
    const auto found = std::ranges::find_if(Panel_panels, [front](const Handle<Node>& panel) {
      // Matched by the node's address, so the position found is also the panel's enum value.
      return panel && &*panel == &front->node();
    });
    if (found == Panel_panels.end()) {
      front->onBack.Run();
      return;
    }
    const auto name = static_cast<PANEL_NAME>(found - Panel_panels.begin());
    // A panel popup with nothing else open falls through to the loop below, which closes it by way
    // of the back arrow and so brings the field's buttons back.
    if (IsAnotherPanelOpen(name)) {
      if (front->onBack.Name().empty()) {
        SetShown(name, false);
      } else {
        front->onBack.Run();
      }
      return;
    }
  }

  for (int i = 0; i < kPanelCount; ++i) {
    const auto name = static_cast<PANEL_NAME>(i);
    // The field's buttons are shown on the bare field, so counting them as open would keep the
    // exit question from being reached.
    if (name != ON_OFF__BTNS && Panel_GetIsOpen(name)) {
      Panel_BackArrowBtn();
      return;
    }
  }
  Instance<ExitPopups>()->Open();
}

bool Panels::PressTab(PANEL_NAME name) {
  // Asked before everything is closed; afterwards the panel would be hidden and a second press
  // would open it again.
  if (Panel_GetIsOpen(name)) {
    Panel_BackArrowBtn();
    return false;
  }
  // This sets isPanel to true and sends all tabs back to their resting colours, so the chosen tint
  // and isPanel = false have to come later.
  AllPanelActiveFalse();
  SetShown(name, true);
  SetShown(CompanionOf(name), true);
  if (const Handle<Image>& tab = BtnArr[IndexOf(name)]) TintTab(*tab, kChosenTab);
  PF().isPanel = false;
  return true;
}

void Panels::DiaMarketActivePanel() {
  if (!PressTab(DIA_MARKET)) return;
  PF().UA->adsNum = AdvertReward::kNone;
  for (const int button : kDiaMarketButtons) {
    bus().Basic_GetEvent<ADS_HELPER___BASIC__TEXT_CREATE>(button);
  }
}

void Panels::ContentsActivePanel() {
  ContentsTabs& tabs = *Instance<ContentsTabs>();
  // The inner tab is reset to 0 only when the press opened the panel, not when it closed it.
  if (ShownSeason() == SEASON::_2) {
    if (PressTab(CONTENTS_SEASON2)) tabs.ContentsSeason2_Active(0);
  } else {
    if (PressTab(CONTENTS_SEASON1)) tabs.ContentsSeason1_Active(0);
  }
}

void Panels::CloudActivePanel() {
  if (TutoCanvas && TutoCanvas->activeSelf()) {
    PopUpNowTuto->SetActive(true);
  } else {
    PressTab(CLOUD_PANEL);
  }
}

void Panels::MutantSummaryAcativePanel() {
  // Opening leaves the panels beneath alone, but a second press goes through the back arrow and
  // closes those as well.
  if (Panel_GetIsOpen(POP_UP__MUTANT_SUMMARY)) {
    Panel_BackArrowBtn();
  } else {
    SetShown(POP_UP__MUTANT_SUMMARY, true);
    PF().isPanel = false;
  }
}

void Panels::Panel_BackArrowBtn() {
  AllPanelActiveFalse();
  Instance<ExitPopups>()->ExitOne->SetActive(false);
  // Has to come last, since closing everything has just hidden the field's buttons along with the
  // panels.
  SetShown(ON_OFF__BTNS, true);
}

void Panels::AllPanelActiveFalse() {
  PF().isPanel = true;
  PF().SM->BTN();
  Panel_AllPanelActiveFalse();
  for (std::size_t i = 0; i < BtnArr.size(); ++i) {
    if (BtnArr[i]) TintTab(*BtnArr[i], btnColor[i]);
  }
  // A background that was only being tried on gives way to the saved one.
  bus().Basic_GetEvent<FIELD_MANAGER___BASIC__BACKGROUND_CHANGE_SPRITE>();
}

void Panels::Panel_CloseBtn(std::string_view name) {
  const auto found = std::ranges::find(kNames, name);
  // A name that is not in the table is ignored.
  if (found != kNames.end()) SetShown(static_cast<PANEL_NAME>(found - kNames.begin()), false);
}

void Panels::ClosePrompt(PANEL_NAME name) {
  PF().isPanel = true;
  PF().SM->BTN();
  SetShown(name, false);
}

void Panels::UpButtons_OnOff() {
  const bool shown = !UpButtons_parent->activeSelf();
  UpButtons_parent->SetActive(shown);
  UpButtons_btnImage->scale = {shown ? 1.0f : -1.0f, 1};
}

bool Panels::Panel_GetIsOpen(PANEL_NAME name) const {
  const Handle<Node>& panel = Panel_panels.at(IndexOf(name));
  return panel && panel->activeSelf();
}

void Panels::SetShown(PANEL_NAME name, bool shown) {
  // An empty handle is skipped, so asking for a panel that the scene lacks does nothing.
  if (const Handle<Node>& panel = Panel_panels.at(IndexOf(name))) panel->SetActive(shown);
}

void Panels::Panel_ActivePanvel(PANEL_NAME name) {
  // Only this path holds popups back. SetShown has no such check, so code that calls it directly
  // still shows a popup during the tutorial.
  if (IsSeason2TutorialOn() && kNames.at(IndexOf(name)).starts_with("POP_UP__")) return;
  SetShown(name, true);
}

void Panels::Panel_AllPanelActiveFalse() {
  for (const Handle<Node>& panel : Panel_panels) {
    if (panel) panel->SetActive(false);
  }
}

bool Panels::IsAnotherPanelOpen(PANEL_NAME name) const {
  for (int i = 0; i < kPanelCount; ++i) {
    const auto other = static_cast<PANEL_NAME>(i);
    if (other != name && other != BACK_ARROW && other != ON_OFF__BTNS && Panel_GetIsOpen(other)) {
      return true;
    }
  }
  return false;
}

bool Panels::IsSeason2TutorialOn() const {
  return bus().Basic_GetEvent<TUTORIAL___SEASON2__GET_IS_ON>().value_or(false);
}

}  // namespace featherfield
