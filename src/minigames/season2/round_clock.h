#pragma once

#include <string>

#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace featherfield {

// Shows how much of a round is left: the whole seconds, on a bar that runs out.
struct RoundClock {
  Handle<Text> text;
  Handle<Image> bar;

  void Show(float secondsLeft, float roundSeconds) const {
    text->SetText(std::to_string(static_cast<int>(secondsLeft)));
    bar->fillAmount = secondsLeft / roundSeconds;
  }
};

}  // namespace featherfield
