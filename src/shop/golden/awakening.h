#pragma once

#include "core/game_component.h"
#include "platform/widgets/button.h"

namespace featherfield {

// Opens season 2, for good and for free, to a player who has discovered the final dove.
class Awakening : public GameComponent {
 public:
  Handle<Button> Awakning_button;
  Handle<Node> Awakning_doneCover;    // Over that button, once season 2 is open.
  Handle<Node> Awakning_fieldButton;  // Switches between the two fields.
  Handle<Node> Awakning_tapCover;     // Over the whole page, until the final dove is discovered.

  void Awakning_Click();
  void Awakning_ButtonActiveCheck();

 private:
  void Start() override;
  void Update() override;
  bool HasFinalDove() const { return store().Get(kDoveFound(MAX_DOVE_COUNT)); }
};

}  // namespace featherfield
