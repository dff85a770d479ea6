#pragma once

#include <vector>

#include "core/game_component.h"
#include "platform/widgets/image.h"
#include "progression/book/dogam_manager.h"

namespace featherfield {

// One tab of the book.
struct MutantDove_DogamData {
  Handle<Image> Basic_btnImage;
  Handle<Node> Basic_panel;
  Handle<DogamManager> Basic_manager;  // Empty for a page without entries.
  Handle<Node> Basic_mark;
};

// The book as a whole: its tabs, its red mark, and its word to the loading cover that it is ready.
class MutantDove : public GameComponent {
 public:
  std::vector<MutantDove_DogamData> Dogam_datas;
  Handle<Node> dogamPanel;
  Handle<Node> Dogam_topMark;  // On the tab bar.
  Handle<Node> abilityPanel;   // Says what mutants are good for.

  void PanelChange(int tab);
  void AbilityPanel() { abilityPanel->SetActive(true); }
  void AbilityPanelActiveFalse() { abilityPanel->SetActive(false); }

 private:
  void Start() override;
  void Update() override;
  void Dogam_TopMark();
  void firstDove();
};

}  // namespace featherfield
