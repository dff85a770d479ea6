#pragma once

#include "scenes/main/main_scene.h"

namespace featherfield {

class Season2Tutorial;

// After everything that they point at.
void BuildTutorials(MainScene& scene);
// The overlay and its phases.
void BuildSeason2Phases(MainScene& scene, Node& canvas, Season2Tutorial& tutorial);

// The scene's button that is bound to the same handler. Throws std::logic_error if there is none.
Button& ButtonBoundTo(const MainScene& scene, const Action& action);

}  // namespace featherfield
