#pragma once

#include <vector>

#include "platform/widgets/button.h"

namespace featherfield {

// A highlight: a button on the season-2 tutorial's overlay that looks like a piece of the screen
// under it.
struct ButtonData {
  Handle<Node> Basic_look;      // What it copies. Without one it keeps the look it was built with.
  Handle<Button> Basic_origin;  // The real control that a press goes on to, if any.
  Handle<Button> Basic_btn;
  Handle<Node> fingerSpot;  // On the highlight.

  void Basic_Init() const;
  // Lays it over what it copies.
  void Basic_Update() const;
};

// One phase of the season-2 tutorial.
struct TutorialsData {
  std::vector<ButtonData> Basic_btnDatas;  // One at least, or the phase could not be left.
  Handle<Node> Basic_background;
  bool Basic_isAllPanelClose = false;
};

}  // namespace featherfield
