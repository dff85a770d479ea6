#pragma once

#include <vector>

#include "scenes/main/main_scene.h"

namespace featherfield {

// The row of buttons at the field's top right. Those that are shown close up towards the right.
class SwitchRow : public Component {
 public:
  // To the left of those that are there.
  void Append(const Button& button) { buttons_.emplace_back(button.node()); }

 private:
  void Update() override {
    int fromRight = 0;
    for (const Handle<Node>& button : buttons_) {
      if (button->activeInHierarchy()) button->place = SwitchPlace(fromRight++);
    }
  }

  std::vector<Handle<Node>> buttons_;
};

}  // namespace featherfield
