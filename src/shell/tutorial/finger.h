#pragma once

#include <functional>
#include <vector>

#include "core/game_component.h"
#include "platform/scene/animator.h"
#include "platform/widgets/image.h"

namespace featherfield {

class PopUp;
class View;

// The tutorials' pointing finger, there while their text panel is. It only ever points at what a
// tap would reach, so when a popup or a panel is in the way it shows the way out of that first.
// It also keeps the text panel clear of whatever it points at, of a panel's rows, and of the doves.
class Finger : public GameComponent {
 public:
  struct Goal {
    // Controls that lead there, the nearest to the goal first. Empty when there is nothing to do.
    std::vector<Handle<Node>> route{};
    // With one, the route is a dove, to be dragged onto this one.
    Handle<Node> dropOn{};
  };

  Handle<Node> finger;  // Its position is the tip's.
  Handle<Image> picture;
  Handle<Animator> arrowAni;
  Handle<Node> tutorialTextPanel;
  int gameCanvasOrder = 0;
  // Where the text panel stands: over the field, over a panel's foot, below a popup, and over a
  // panel below its tabs. Over a panel with a back arrow, it stands by that arrow instead.
  Span high;
  Span low;
  Span lowest;
  Span belowTabs;

  // `goal` is asked every frame.
  void Follow(std::function<Goal()> goal, Color color = kWhite);
  void Rest();
  // In this frame, from the finger's own update on.
  bool PointsAt(const Node& control) const { return pointsAt_.get() == &control; }

 private:
  void Update() override;
  void Hide();

  bool CanReach(const View& view, const Node& target) const;
  // Null when nothing is in the way.
  const Node* WayOut(const PopUp* popup) const;
  void PointAt(const Node& control);
  void Glide(const Node& from, const Node& to);
  // The text panel in that band would hide the target, or lie under the hand that points at it.
  bool WouldCover(Span band, const Node* target) const;
  // Above the open sheet where the screen has room for it, or else over the sheet's head, beside
  // its title: never over its first row.
  Span ByTheBackArrow() const;

  std::function<Goal()> goal_ = [] { return Goal{}; };
  float glide_ = 0;  // From 0 to 1, once a second.
  Handle<const Node> pointsAt_;
};

}  // namespace featherfield
