/*
 * Points the tutorial's hand at the next thing to press and keeps the text line out of its way.
 * Each frame Update asks the goal for its route, takes the first step that can be reached, and
 * otherwise looks for a way out of what is open. The hand is placed before the line, because
 * WouldCover reads the direction that the hand was just given.
 */
#include "shell/tutorial/finger.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "core/app/data_manager.h"
#include "core/hub/prefs.h"
#include "field/doves/dove.h"
#include "platform/scene/view.h"
#include "platform/widgets/button.h"
#include "shell/panels.h"
#include "shell/pop_up.h"

namespace featherfield {
namespace {

bool IsWithin(const Node* node, const Node& ancestor) {
  return node && (node == &ancestor || IsWithin(node->parent(), ancestor));
}

int CanvasOrderOf(const Node& node) {
  // Climbs until a node has a space of its own or no parent; that node's order stands for all
  // beneath it.
  const bool isOnCanvas = node.space() == Node::Space::kInherited && node.parent();
  return isOnCanvas ? CanvasOrderOf(*node.parent()) : node.canvasOrder();
}

void CollectButtons(const Node& node, std::vector<const Button*>& buttons) {
  // A hidden node drops its whole branch, so the buttons collected are the shown ones, parents
  // before children.
  if (!node.activeSelf()) return;
  if (const auto* button = node.Get<Button>()) buttons.push_back(button);
  for (const auto& child : node.children()) CollectButtons(*child, buttons);
}

// The button that does what the back key does. Where the back key does nothing, the first button:
// a dialog's gentler answer comes first, so the question whether to leave ends on staying.
const Node* ClosingButton(const PopUp& popup) {
  std::vector<const Button*> buttons;
  CollectButtons(popup.node(), buttons);
  for (const Button* button : buttons) {
    const std::string_view action = button->onClick.Name();
    // Without the check for an empty name, an unnamed button would match a popup that has no back
    // action.
    if (!action.empty() && action == popup.onBack.Name()) return &button->node();
  }
  return buttons.empty() ? nullptr : &buttons.front()->node();
}

}  // namespace

void Finger::Follow(std::function<Goal()> goal, Color color) {
  goal_ = std::move(goal);
  picture->color = color;
  glide_ = 0;
}

void Finger::Rest() {
  // An empty route points at nothing, though a popup in front still gets its way out pointed at.
  Follow([] { return Goal{}; });
}

void Finger::Update() {
  if (!tutorialTextPanel->activeSelf()) return Hide();

  // A mini game counts as a popup, and has the screen to itself.
  const PopUp* popup = PopUp::Frontmost(runtime());
  const bool isPlaying = popup && CanvasOrderOf(popup->node()) == gameCanvasOrder;
  tutorialTextPanel->opacity = isPlaying ? 0 : 1;
  if (isPlaying) return Hide();

  const View view(runtime());
  const Goal goal = goal_();
  // A later step is used only while those before it cannot be reached.
  const auto next = std::ranges::find_if(
      goal.route, [&](const Handle<Node>& step) { return step && CanReach(view, *step); });
  const bool isClear = next != goal.route.end();
  const Node* target = isClear ? next->get() : nullptr;
  if (!target && (popup || !goal.route.empty())) target = WayOut(popup);
  const Node* dropOn = isClear ? goal.dropOn.get() : nullptr;

  pointsAt_ = target;
  finger->SetActive(target != nullptr);
  arrowAni->SetEnabled(!dropOn);
  if (target) dropOn ? Glide(*target, *dropOn) : PointAt(*target);

  const bool isOverField = PF().isPanel && !popup;
  if (popup) {
    tutorialTextPanel->place.y = lowest;
  } else if (isOverField) {
    const bool keepsLow = WouldCover(high, target) || WouldCover(high, dropOn);
    tutorialTextPanel->place.y = keepsLow ? low : high;
  } else {
    tutorialTextPanel->place.y = WouldCover(low, target) ? ByTheBackArrow() : low;
  }
  const Node& line = *tutorialTextPanel;
  // Measured after the line has been moved, and cleared whenever the bare field is not in front.
  data().KeepFieldClearOf(isOverField ? std::optional(line.ToWorld().Bounds(line.Size()))
                                      : std::nullopt);
}

void Finger::Hide() {
  finger->SetActive(false);
  pointsAt_ = nullptr;
  data().KeepFieldClearOf(std::nullopt);
}

bool Finger::CanReach(const View& view, const Node& target) const {
  if (!target.activeInHierarchy()) return false;
  // Only the target's middle is tested, so a control that is covered there counts as out of reach.
  const View::Hit hit = view.HitAt(runtime().WorldToWindow()(target.WorldPosition()));
  if (target.Get<Dove>()) return hit.onField && PF().isPanel;
  // The step may be the pressed control itself or something inside it, such as its label.
  return hit.target && hit.target->IsUsable() && IsWithin(&target, hit.target->node());
}

const Node* Finger::WayOut(const PopUp* popup) const {
  if (popup) return ClosingButton(*popup);
  const Panels& panels = *Instance<Panels>();
  if (!panels.Panel_GetIsOpen(PANEL_NAME::BACK_ARROW)) return nullptr;
  return panels.Panel_panels[static_cast<std::size_t>(PANEL_NAME::BACK_ARROW)].get();
}

// Off the control's middle, so that its label stays readable, and from above near the bottom.
void Finger::PointAt(const Node& control) {
  constexpr float kOffMiddle = 0.24f;  // Of the control's height.
  constexpr float kRoomBelow = 420;
  finger->SetWorldPosition(control.WorldPosition());
  // Positions run downwards from the parent's middle. In a parent 1920 high the limit is 960 - 420
  // = 540, so a control at 600 gets the flipped hand, and with a height of 100 the hand moves up
  // by 24 to 576.
  const bool fromAbove = finger->position.y > finger->parent()->Size().y / 2 - kRoomBelow;
  finger->scale = {1, fromAbove ? -1.0f : 1.0f};
  finger->position.y += finger->scale.y * kOffMiddle * control.Size().y;
}

void Finger::Glide(const Node& from, const Node& to) {
  constexpr float kDwell = 0.15f;  // At either end.
  glide_ = std::fmod(glide_ + DeltaTime(), 1.0f);
  // One round takes a second: the hand rests until 0.15, is halfway at 0.5 and rests again from
  // 0.85.
  const float moved = std::clamp((glide_ - kDwell) / (1 - 2 * kDwell), 0.0f, 1.0f);
  finger->scale = Uniform(1);
  finger->SetWorldPosition(
      Lerp(from.WorldPosition(), to.WorldPosition(), Eased(Ease::kInOutSine, moved)));
}

Span Finger::ByTheBackArrow() const {
  constexpr float kGap = 16;
  const Node* arrow =
      Instance<Panels>()->Panel_panels[static_cast<std::size_t>(PANEL_NAME::BACK_ARROW)].get();
  if (!arrow || !arrow->activeInHierarchy()) return belowTabs;
  // Measured from the top.
  const float height = finger->parent()->Size().y;
  const float line = high.Length(height);
  // The top edge of the high band. If the line would have to rise above it to clear the arrow, it
  // is centred on the arrow instead.
  const float highest = high.Middle(height) + (height - line) / 2;
  const float arrowMiddle = finger->PositionFor(arrow->WorldPosition()).y + height / 2;
  const float aboveArrow = arrowMiddle - arrow->Size().y / 2 - kGap - line;
  return Top(aboveArrow >= highest ? aboveArrow : arrowMiddle - line / 2, line);
}

bool Finger::WouldCover(Span band, const Node* target) const {
  constexpr float kClearance = 70;  // Half of a dove or of a button.
  if (!target) return false;
  const float height = finger->parent()->Size().y;
  const float tip = finger->PositionFor(target->WorldPosition()).y;
  const float below = band.Middle(height) - tip;  // Negative when the band is above the tip.
  const float reach = band.Length(height) / 2 + kClearance;
  const float hand = finger->scale.y * picture->node().Size().y;
  // The hand widens the range on the side it extends to. With a hand of 200, a line of 160 and so
  // a reach of 150, the line is in the way from -150 to 350, or from -350 to 150 when the hand is
  // flipped.
  return below > std::min(hand, 0.0f) - reach && below < std::max(hand, 0.0f) + reach;
}

}  // namespace featherfield
