#pragma once

#include <array>
#include <string>

#include "core/game_component.h"
#include "platform/widgets/image.h"

namespace featherfield {

// The field's saved switches: wandering, merging and the feeder.
class OptionSwitches : public GameComponent {
 public:
  struct Look {
    Handle<Image> image;
    std::array<std::string, 2> pictures;  // On, off.
    Handle<Image> back;                   // The feeder's switch has none.
  };
  Look moveOnOff;
  Look plusOnOff;
  Look foodAutoOnOff;
  Handle<Node> foodAutoButton;  // Shown once the feeder is bought.

  // Reads all three into the hub and shows them.
  void Load();

  void MoveOnOff();
  void PlusOnOff();
  void FoodAutoOnOff();

 private:
  void Update() override;
  void Flip(const SaveKey<bool>& key, bool isOn);
};

}  // namespace featherfield
