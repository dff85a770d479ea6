#pragma once

#include <string>

#include "core/game_component.h"

namespace featherfield {

// The buttons of the three prompts that lead out of the game. The main scene's manager decides when
// they are shown.
class Review : public GameComponent {
 public:
  static constexpr int kSocialPageDiamonds = 10;

  Handle<Node> reviewPanel;
  Handle<Node> goodPanel;     // The social page.
  Handle<Node> glimmorPanel;  // The cross-promotion.
  Handle<Node> dia;           // Where the social page's diamonds set off from.

  void ReviewReward() { Accept(*reviewPanel, "store", kReviewed); }
  void GlimmorReWard() { Accept(*glimmorPanel, "newestGame", kPromotionRewardTaken); }
  void GoodReWard();
  // The maker's other games, from 1.
  void OtherGameLink(int game) { Open("otherGame" + std::to_string(game)); }
  void CrossPromoLink(int game) { Open("crossPromo" + std::to_string(game)); }

 private:
  void Accept(Node& prompt, const std::string& link, const SaveKey<bool>& answered);
  void Open(const std::string& link);
};

}  // namespace featherfield
