#pragma once

#include <string>
#include <utility>

#include "platform/widgets/text.h"

namespace featherfield {

// What a tune costs, and a picture of the picture shop.
inline constexpr int kOfferDiamonds = 100;

// A buy button that gives way to a select button.
struct OfferButtons {
  Handle<Node> buyBtn;
  Handle<Node> selectBtn;
  Handle<Graphic> selectPlate;
  Handle<Text> selectText;

  void ShowOwned(bool owned) const {
    buyBtn->SetActive(!owned);
    selectBtn->SetActive(owned);
  }

  void ShowChoice(bool isCurrent, std::string caption) const {
    constexpr Color kCurrent{0.9254902f, 0.5686275f, 0.5686275f, 1};
    constexpr Color kAvailable{0.90588236f, 0.8509804f, 0.10980392f, 1};
    selectPlate->color = isCurrent ? kCurrent : kAvailable;
    selectText->SetText(std::move(caption));
  }
};

}  // namespace featherfield
