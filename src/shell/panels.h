#pragma once

#include <array>
#include <string_view>

#include "core/game_component.h"
#include "platform/widgets/image.h"

namespace featherfield {

// Tints a tab's plate, softly, whatever tint it was heading for.
void TintTab(Image& plate, Color color);
inline constexpr Color kChosenTab{0.5f, 0.5f, 0.5f, 1};

// Opens and closes the main scene's panels, one at a time. A panel is open while its node is shown.
// What it shows is its owner's business: one whose texts can go stale refreshes them in OnEnable.
class Panels : public GameComponent {
 public:
  // Both by PANEL_NAME, and empty where there is no such panel or it has no tab.
  std::array<Handle<Node>, kPanelCount> Panel_panels;
  std::array<Handle<Image>, kPanelCount> BtnArr;

  Handle<Node> TutoCanvas;    // Shown while a tutorial is on screen.
  Handle<Node> PopUpNowTuto;  // Says that the cloud has to wait for the tutorial.
  Handle<Node> UpButtons_parent;
  Handle<Node> UpButtons_btnImage;

  // The tabs. Each closes everything else and opens its panel; pressed again, it closes that too.
  void ItemActivePanel() { PressTab(PANEL_NAME::ITEM); }
  void DovebuyActivePanel() { PressTab(PANEL_NAME::DOVE_BUY); }
  void DogamActivePanel() { PressTab(PANEL_NAME::DOGAM); }
  void QuestActivePanel() { PressTab(PANEL_NAME::QUEST); }
  void TrophyActivePanel() { PressTab(PANEL_NAME::TROPHY); }
  void SettingActivePanel() { PressTab(PANEL_NAME::SETTING); }
  void BurningAcativePanel() { PressTab(PANEL_NAME::POP_UP__BURNING); }
  void DiaMarketActivePanel();
  void ContentsActivePanel();
  void CloudActivePanel();

  // The summary opens over whatever else is open.
  void MutantSummaryAcativePanel();
  void MutantSummaryDisAcativePanel() { Panel_DeActivePanvel(PANEL_NAME::POP_UP__MUTANT_SUMMARY); }

  // Back to the field and its buttons: what the cross of a panel is bound to.
  void Panel_BackArrowBtn();
  // Closes everything, the field's buttons included.
  void AllPanelActiveFalse();
  // Hides the one of that name, such as "POP_UP__LANGUAGE", and does nothing else.
  void Panel_CloseBtn(std::string_view name);
  void ReviewPanelActiveFalse() { ClosePrompt(PANEL_NAME::POP_UP__REVIEW); }
  void FaceBookPanelActiveFalse() { ClosePrompt(PANEL_NAME::POP_UP__FACE_BOOK); }
  void GlimmorPanelActiveFalse() { ClosePrompt(PANEL_NAME::POP_UP__GLIMMOR); }

  // Folds the top buttons away, or out again.
  void UpButtons_OnOff();

  bool Panel_GetIsOpen(PANEL_NAME name) const;
  // Shows or hides that one and touches nothing else.
  void SetShown(PANEL_NAME name, bool shown);
  // The same, but no popup interrupts the season-2 tutorial.
  void Panel_ActivePanvel(PANEL_NAME name);
  void Panel_DeActivePanvel(PANEL_NAME name) { SetShown(name, false); }
  void Panel_AllPanelActiveFalse();

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  // Answers whether the press opened the panel.
  bool PressTab(PANEL_NAME name);
  void ClosePrompt(PANEL_NAME name);
  void PressBack();
  // Whether a panel or popup other than that one is open, the arrow and the field's buttons aside.
  bool IsAnotherPanelOpen(PANEL_NAME name) const;
  bool IsSeason2TutorialOn() const;

  std::array<Color, kPanelCount> btnColor;
};

}  // namespace featherfield
