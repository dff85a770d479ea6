#pragma once

#include <string>
#include <vector>

#include "core/game_component.h"
#include "platform/widgets/button.h"
#include "progression/backgrounds/background_groups.h"

namespace featherfield {

// The book's page of backgrounds, on which it sits. A press puts an owned one on a field.
class DogamBackground_Manager : public GameComponent {
 public:
  struct Choice {
    std::string name;
    Handle<Button> button;
    BackgroundBadges badges;
  };
  std::vector<Choice> Basic_btns;

  void Basic_Click(const std::string& name);
  // Unlike the collection and the shop, these may leave one background on both fields.
  void Basic_ApplySeason1() { Basic_Apply(kSeason1Background); }
  void Basic_ApplySeason2() { Basic_Apply(kSeason2Background); }

  void Basic_Setting();

 private:
  void OnEnable() override { Basic_Setting(); }
  void Basic_Apply(const SaveKey<std::string>& field);

  std::string Basic_selectName;
};

}  // namespace featherfield
