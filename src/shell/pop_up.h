#pragma once

#include "platform/scene/action.h"
#include "platform/widgets/scroll_list.h"

namespace featherfield {

// Makes a popup's card grow whenever the popup is shown. The dim behind the card keeps its size.
class PopUp : public Component {
 public:
  explicit PopUp(Node& card) : card_(card) {}

  // What the back key does while this is in front. A named panel with no other panel open closes
  // with the panels, and one over another panel without an action simply hides. With no action,
  // any other popup has to be answered.
  Actions onBack;

  // The popup on screen that lies over the others; null when there is none.
  static const PopUp* Frontmost(Runtime& runtime);

  void OnAnyButtonClick() { node().SetActive(false); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ScrollRectControl(bool inertia);

  Handle<Node> card_;
  Handle<ScrollList> scrollRect;
};

}  // namespace featherfield
