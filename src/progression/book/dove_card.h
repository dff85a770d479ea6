#pragma once

#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace featherfield {

// The widgets of a popup that presents one dove or one mutant.
struct DoveCard {
  Handle<Node> popup;
  Handle<Text> title;
  Handle<Image> picture;
  Handle<Text> name;
  Handle<Text> description;
  Handle<Text> worth;     // What it earns, or its ability.
  Handle<Node> confetti;  // Bursts when it is shown: for a discovery only.
};

}  // namespace featherfield
