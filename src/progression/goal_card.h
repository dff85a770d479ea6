#pragma once

#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace featherfield {

// The widgets of a row that shows a goal, the progress towards it and the diamonds that it pays.
struct GoalCard {
  Handle<Text> title;
  Handle<Text> count;
  Handle<Image> bar;
  Handle<Button> button;
  Handle<Node> cover;     // Greys the button.
  Handle<Image> diamond;  // Where the reward's flight starts.
  Handle<Text> reward;
  Handle<Node> tick;  // Stands in the button's place once there is nothing more to claim.

  void SetClaimable(bool claimable) const {
    button->interactable = claimable;
    cover->SetActive(!claimable);
  }
  void SetFinished(bool finished) const {
    button->node().SetActive(!finished);
    tick->SetActive(finished);
  }
};

}  // namespace featherfield
