#pragma once

#include <array>

#include "core/game_component.h"
#include "shell/shell_keys.h"

namespace featherfield {

inline constexpr std::array<int, SETTING_GIFT_COUNT> kGiftDiamonds{200, 200, 200, 200, 200, 1225};

// The presents behind the settings, each claimed once in the life of a save.
class Gifts : public GameComponent {
 public:
  struct Card {
    Handle<Node> diamond;  // Where the flight sets out.
    Handle<Node> Disable;  // Covers the button of a claimed gift.
  };
  std::array<Card, SETTING_GIFT_COUNT> GiftBTN_btns;
  std::array<Handle<Node>, 2> giftMark;  // On the buttons that lead here.

  void GiftBTN(int gift);

 private:
  void Start() override { ShowMarks(); }
  void ShowMarks();
};

}  // namespace featherfield
