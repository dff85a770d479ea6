#pragma once

#include <vector>

#include "core/game_component.h"
#include "platform/scene/action.h"
#include "platform/widgets/image.h"

namespace featherfield {

// One tab of the upgrade shop.
struct Panel_Data {
  Handle<Image> Basic_btn;  // The plate of its button.
  Handle<Node> Basic_panel;
  Handle<Node> Basic_cover;  // Lies over the page until season 2 is open. Most tabs have none.
  Color Basic_color;

  void Basic_Initialize() { Basic_color = Basic_btn->color; }
  void Basic_Active(bool active, bool isSeason2Open) const;
};

// The upgrade shop's panel and its tabs. What is sold on each page is a class of its own.
class Item : public GameComponent {
 public:
  enum Tab { kFieldTab, kHelpersTab, kSceneryTab, kGoldenTab, kTabCount };

  Handle<Node> Basic_obj;
  std::vector<Panel_Data> Panel_panels;
  // For rows that may have gone stale while the panel was closed.
  Actions onShown;

  void Panel_Change(int num);

 private:
  void Start() override;
  void Update() override;
  void OnDisable() override { store().Save(); }

  bool Basic_enable = false;  // The panel was showing on the last frame.
  int chosenTab_ = kFieldTab;
};

}  // namespace featherfield
