#pragma once

#include <string>
#include <vector>

#include "core/game_component.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace featherfield {

inline constexpr int kTreasureCount = 9;

// Treasures count from 0, their terms and pictures from 1.
std::string TreasureTerm(int treasure);
std::string TreasurePicture(int treasure);

// A treasure's cell, in the Games panel or in the treasure panel.
struct ContentPanelItemData {
  Handle<Image> Basic_back;
  Handle<Node> Basic_img;  // Shown once the treasure is owned.

  void Basic_Active() const;
  void Basic_IsClick(bool selected) const;
};

// The feather treasures: their bonus, their display, and the way into the challenge that pays them.
class Factory : public GameComponent {
 public:
  std::vector<ContentPanelItemData> ContentsPanel_items;
  Handle<Text> ContentsPanel_textEx;
  Handle<Node> Warning_popUp;
  // The popup that shows the treasures on their own, with the way into the challenge.
  Handle<Node> treasurePanel;
  std::vector<ContentPanelItemData> treasurePanel_items;
  Handle<Text> treasureText;

  // Works the bonus out afresh from what is owned.
  void BtnActive();
  void ContentsPanel_TreasureTextBtn(int treasure);
  void ClearSelection();
  // Opens the treasure panel with its line back at the hint.
  void TreasurePanelOpen();
  void TreasureTextBtn(int treasure);

  // Into the challenge, for a player who has come far enough.
  void PanelActive();

 private:
  std::string BonusText(int treasure) const;
  void Select(int treasure);
  void GoFactoryBtn();
  void Warning_Open() { Warning_popUp->SetActive(true); }
};

}  // namespace featherfield
