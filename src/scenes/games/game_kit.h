#pragma once

#include <initializer_list>

#include <string>

#include "scenes/kit/frames.h"

// What the mini games have in common. Texts are passed in translated.

namespace featherfield {

inline constexpr float kLauncherHeight = 440;

// A game's card in the Games panel.
struct LauncherCard {
  Node& node;
  Text& best;
  Button& play;
  Node& cover;     // Over the button while the game cools down. Hidden at first.
  Text& coolDown;  // On the cover.
};
LauncherCard AddLauncherCard(Node& parent, Place place, std::string picture, std::string title,
                             std::string blurb, Action play);

// The popups begin hidden. The back key takes their cream button.

// Says how to play, with a button to leave and one to start.
Frame GameStartPopup(Node& canvas, std::string title, std::string picture, std::string howToPlay,
                     Action start, Action leave);

// Keeps the pointer off a popup for a moment after it opens, so that a player who is still tapping
// away does not dismiss it unread.
void GuardAgainstStrayTaps(const Frame& popup);

struct ResultPopup {
  Frame frame;
  Image& picture;   // In a sunburst.
  Text& text;       // What was achieved: two lines at most.
  Image& currency;  // A diamond at first.
  Text& reward;     // Hide its parent where there is nothing to pay.
};
// Guarded against stray taps.
ResultPopup GameResultPopup(Node& canvas, std::string title, std::string picture, Action done);

Frame GameExitPopup(Node& canvas, std::string warning, Action stay, Action leave);

// An icon and a number on a dark ground. Answers the number.
Text& GameCounter(Node& parent, std::string icon, Place place);

// A thick bar with an icon at its start and a text on it: time left, or a score.
struct Gauge {
  Image& icon;
  Image& fill;
  Text& text;
};
Gauge GameGauge(Node& parent, std::string icon, Color color, Place place);

// The way out, in the top left corner. The rest of that row is x 150 to 1056, y 28 to 124.
Button& GameExitButton(Node& canvas, Action action);

// Each time `shown` is shown, gets `ready` drawn without a stall once it is shown in turn: a game's
// backdrop is its largest picture, and rasterising it would stall the game's first frame.
void PrepareWhileShown(Node& shown, std::initializer_list<Node*> ready);

}  // namespace featherfield
