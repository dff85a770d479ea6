#pragma once

#include "scenes/main/main_scene.h"

namespace featherfield {

// Also of the popups that open from the settings, so that they cover them exactly.
inline constexpr float kSettingsHeight = 1028;

// After the cloud panel, which the settings lead to if the scene has it.
void BuildSettings(MainScene& scene);

// Its parts.
Node& BuildLanguagePopup(MainScene& scene);
Node& BuildCredits(MainScene& scene);
// `mark` is the red dot of the button that opens the gifts.
void BuildGifts(MainScene& scene, Node& mark);

// Builds nothing in a player's build.
void BuildDevelopmentPanel(MainScene& scene);

}  // namespace featherfield
