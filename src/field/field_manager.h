#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/game_component.h"
#include "platform/scene/sprite.h"

namespace featherfield {

// One season's field. Its doves stay in the world, and go on earning, while it is not shown.
struct Field {
  Handle<Node> node;  // Its origin, and where the camera looks.
  Handle<Sprite> background;
  std::vector<Handle<Node>> Basic_buttons;  // Widgets that are shown only with it.
};

// Decides which of the two fields is shown, and answers for them on the bus from its second frame.
class FieldManager : public GameComponent {
 public:
  Field& FieldOf(SEASON season) { return Basic_fields.at(static_cast<std::size_t>(season)); }

  // NONE hides both, for a mini game.
  void Basic_ActiveField(SEASON season);
  // The switch buttons: "_1" or "_2".
  void Basic_ActiveField_WithAnimation(std::string_view seasonName);

 private:
  void Update() override;
  void Answer();
  void Background_ChangeSprite(SEASON season);

  std::array<Field, 2> Basic_fields;
  UPDATE_PHASE Basic_updatePhase = UPDATE_PHASE::AWAKE;
  SEASON shown_ = SEASON::NONE;
};

}  // namespace featherfield
