#pragma once

#include <string>
#include <vector>

#include "core/game_component.h"
#include "core/tables/background_data.h"

namespace featherfield {

// The backgrounds on sale: those for diamonds, then those for silver feathers, in table order.
std::vector<const BackgroundData*> BackgroundsOnSale(const ScriptBridge& bus);

// The shop's list of them.
class BackgroundList : public GameComponent {
 public:
  struct Entry {
    const BackgroundData* background;  // The tables outlive the scene.
    Handle<Node> sell;                 // The price.
    Handle<Node> soldOut;
    Handle<Node> cover;
  };
  std::vector<Entry> Background_elements;

  // Opens the purchase popup.
  void Background_Buy(const std::string& name);

 private:
  void Start() override;
  void Background_CoverCheck();
  void Background_Setting();
};

}  // namespace featherfield
