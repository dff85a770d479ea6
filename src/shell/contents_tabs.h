#pragma once

#include <vector>

#include "platform/scene/node.h"
#include "platform/widgets/image.h"

namespace featherfield {

struct Panels_ContentsSeason1_Data {
  static constexpr Color selectColor = Color::Hex(0x7dc3e4);  // Of the tabs that are not chosen.

  Handle<Image> Basic_btnImg;
  Handle<Node> Basic_panel;
};

// The sub-tabs of the two seasons' games panels.
class ContentsTabs : public Component {
 public:
  std::vector<Panels_ContentsSeason1_Data> ContentsSeason1_datas;
  std::vector<Panels_ContentsSeason1_Data> ContentsSeason2_datas;

  // Shows the page at that place in the season's list, and hides the others.
  void ContentsSeason1_Active(int tab);
  void ContentsSeason2_Active(int tab);
};

}  // namespace featherfield
