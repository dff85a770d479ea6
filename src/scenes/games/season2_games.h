#pragma once

#include <string>
#include <string_view>

#include "minigames/season2/round_clock.h"
#include "minigames/season2/season2_cool_down.h"
#include "minigames/season2/season2_mini_game_canvas.h"
#include "platform/scene/sprite.h"
#include "scenes/games/game_kit.h"
#include "scenes/main/main_scene.h"

// The two games that are played inside the main scene, and what they have in common.

namespace featherfield {

struct Season2GameDesign {
  std::string_view titleTerm;
  std::string_view blurbTerm;
  std::string picture;
  std::string backdrop;
  Vec2 boardPosition;  // Well away from the fields and from each other.
  SaveKey<float> coolDownKey;
  float entryGraceSeconds = 0;
  Action enter;
  Action closeWaitPopup;
  Action askToLeave;
};

struct Season2Game {
  LauncherCard card;
  Season2CoolDown& coolDown;
  Node& waitPopup;
  Season2MiniGameCanvas& canvas;
  Node& board;
  Node& underHud;  // The whole screen, behind the widgets below.
  Node& hud;
  Node& exitButton;
};

// A game's card at `place` in the Games panel, and its hidden canvas and board.
Season2Game AddSeason2Game(MainScene& scene, Node& page, Place place,
                           const Season2GameDesign& design);
RoundClock AddRoundClock(Node& hud, Span across);
// A sprite that many pixels of its picture from its parent's origin, y up.
Sprite& AddPiece(Node& parent, std::string picture, int order, Vec2 pixels = {});

void BuildTreasureDig(MainScene& scene, Node& page, Place place);
void BuildWhackADove(MainScene& scene, Node& page, Place place);

}  // namespace featherfield
