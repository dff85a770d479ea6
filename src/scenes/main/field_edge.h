#pragma once

#include <vector>

#include "core/app/data_manager.h"
#include "scenes/world/creature_look.h"

namespace featherfield {

// Season 1's places, from the left: the feeder, then the four creatures.
inline constexpr int kSeason1EdgePlaces = 5;

// Keeps what stands along the fields' back edges spread over the width that the screen shows.
class FieldEdge : public GameComponent, public FieldEdgeLayout {
 public:
  // `node` is a child of its field.
  void Stand(Node& node, int place, int places) { stands_.push_back({node, place, places}); }

  void SetResolution() override {
    for (const auto& [node, place, places] : stands_) {
      node->position = EdgePlace(place, places, data().pos.x);
    }
  }

 private:
  struct Standing {
    Handle<Node> node;
    int place;
    int places;
  };

  void Awake() override { data().item = this; }
  void Start() override { SetResolution(); }

  std::vector<Standing> stands_;
};

}  // namespace featherfield
