#pragma once

#include <string>

#include "core/sound_manager.h"
#include "minigames/dove_drag.h"
#include "scenes/games/game_kit.h"

namespace featherfield {

// The backdrops of the games with scenes of their own.
inline constexpr const char* kMergeGameBackdrop = "scenery/merge_game";
inline constexpr const char* kChallengeBackdrop = "scenery/feather_challenge";

// What a mini game with a scene of its own stands on.
struct GameStage {
  // Doves keep between the two heights.
  GameStage(Node& root, std::string backdrop, float bottom, float top);

  Node& managers;
  Node& doves;
  Node& amounts;  // A canvas in the world, over the doves.
  Node& hud;
  Node& popups;
  Node& effects;
  SoundManager& sound;
  DoveDrag& hand;

  // What the back key does when no popup is up.
  void OnBack(Action action) const;
  // The player's switches for the music and the effects, as in the settings. Each is dim while off.
  void AddSoundSwitches(Place music, Place effects) const;
};

// Words that jump up from a point of the world and are gone.
void FloatText(Node& canvas, std::string text, Color color, Vec2 world);
// The same in two steps: the words wait at the point until they are sent up.
Text& FloatingLabel(Node& canvas, std::string text, Color color, Vec2 world);
void SendUp(Node& label);

}  // namespace featherfield
