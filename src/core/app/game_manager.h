#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/game_component.h"
#include "core/upward_calls.h"
#include "platform/widgets/text.h"

namespace featherfield {

// The season-1 doves ever bought, by the counts of one currency.
std::int64_t TotalPurchases(const SaveStore& store, const SaveKeyFamily<int>& counts);

// The main scene's chores that no feature owns.
class GameManager : public GameComponent {
 public:
  Handle<Node> reviewPanel;
  Handle<Node> glimmorPanel;  // The cross-promotion prompt.
  Handle<Node> goodPanel;     // The social-page prompt.
  Handle<Text> creditText;
  Handle<PopupWatch> popups;

  void OnLeaderboardBtnClick();
  // Restarts the game in that language.
  void OnLanguageSelectBtnClick(std::string_view languageName);

  void BuyCount();

 private:
  struct Due {
    Handle<Node> prompt;
    SaveKey<int> timesShown;
  };

  void Start() override;
  // Shows the prompts that fell due one at a time, each once nothing else is in front.
  void Update() override;
  Routine CountPlayMinutes();

  std::vector<Due> due_;  // In the order they fell due.
};

}  // namespace featherfield
