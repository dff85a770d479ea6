/*
 * Makes the basic pieces of a screen by adding a node with a graphic under a parent and returning
 * the component, through which a caller reaches the node. The buttons all start from BareButton,
 * which gives them a separate face node; plate, icon and label go on that face and so move with
 * it. AsTab and the looping motions are applied afterwards to pieces that already exist, and build
 * on the state they find.
 */
#include "scenes/kit/kit.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/scene/animator.h"

namespace featherfield {
namespace {

constexpr float kRowGap = 14;
constexpr float kLip = 12;  // What is on a button is centred above its lip.

// Fades a chosen tab's plate in by how little blue the button's own plate has. A blue of 0.89 or
// more gives an opacity of 0, 0.695 gives 0.5, and 0.5 or less gives 1.
class ChosenTabLook : public Component {
 public:
  explicit ChosenTabLook(const Graphic& plate) : plate_(plate) {}

 private:
  void OnEnable() override { Update(); }
  void Update() override {
    // Going by blue also suits the tabs whose resting tint is a light blue.
    constexpr float kRestingBlue = 0.89f;
    constexpr float kChosenBlue = 0.5f;
    node().opacity =
        std::clamp((kRestingBlue - plate_.color.b) / (kRestingBlue - kChosenBlue), 0.0f, 1.0f);
  }

  const Graphic& plate_;  // On the parent of its own node.
};

// The outer node keeps the place it was given, and the face inside is a node of its own that can
// move without shifting it.
Button& BareButton(Node& parent, Place place, Action action) {
  Node& node = parent.AddChild("Button", place);
  Button& button = node.Add<Button>();
  button.face = node.AddChild("Face", Whole());
  if (action.call) button.onClick.Add(std::move(action));
  return button;
}

// An animator and not a tween, so that it costs nothing while the node is hidden.
void Loop(Node& node, float seconds, std::function<void(float turns)> pose) {
  // The clip names itself as the next one and so never ends. The pose gets turns from 0 to 1 and
  // should look the same at both, or the motion jumps at each repeat.
  node.Add<Animator>().AddClip(
      {.name = "loop",
       .seconds = seconds,
       .pose = [seconds, pose = std::move(pose)](float time) { pose(time / seconds); },
       .next = "loop"});
}

// From 0 up to 1 and back, smoothly.
float Swell(float turns) { return (1 - std::cos(2 * std::numbers::pi_v<float> * turns)) / 2; }

}  // namespace

std::string Term(const Node& anyNode, std::string_view term) {
  return anyNode.runtime().localization().Translate(term);
}

Image& Picture(Node& parent, std::string picture, Place place) {
  return parent.AddChild("Picture", place).Add<Image>(std::move(picture));
}

Image& Plate(Node& parent, Skin skin, Place place) {
  return parent.AddChild("Plate", place).Add<Image>(skin.picture, Image::Fit::kSliced, skin.border);
}

Image& Solid(Node& parent, Color color, Place place) {
  Image& image = Picture(parent, "", place);
  image.color = color;
  return image;
}

Text& Label(Node& parent, std::string text, Lettering lettering, Place place) {
  Text& label = parent.AddChild("Text", place).Add<Text>(std::move(text), lettering.style);
  label.color = lettering.color;
  return label;
}

Image& Bar(Node& parent, Color color, Place place) {
  // The fill lies 4 inside its track and starts empty. The track is the parent of the returned
  // fill's node.
  Image& fill =
      Plate(Plate(parent, {"ui/bar_track", 15}, place).node(), {"ui/bar_fill", 15}, Whole(4));
  fill.color = color;
  fill.fillAmount = 0;
  return fill;
}

Node& RedMark(Node& parent) {
  Node& mark = Picture(parent, "ui/mark", {Right(-6, 38), Top(-6, 38)}).node();
  mark.SetActive(false);
  return mark;
}

ScrollList& List(Node& parent, Place place, int columns) {
  return parent.AddChild("List", place).Add<ScrollList>(kRowGap, columns);
}

Button& PushButton(Node& parent, Skin skin, Place place, Action action) {
  Button& button = BareButton(parent, place, std::move(action));
  button.face->Add<Image>(skin.picture, Image::Fit::kSliced, skin.border);
  return button;
}

Button& TextButton(Node& parent, Skin skin, std::string text, Place place, Action action) {
  const std::string_view picture = skin.picture;
  // Told by the picture's name, so a skin with the same picture and another border counts too.
  const bool isStrong = picture == kLeafButton.picture || picture == kCoralButton.picture;
  Button& button = PushButton(parent, skin, place, std::move(action));
  // 6 is left free above and 6 + 12 = 18 below, which centres the text on the part above the lip.
  Label(*button.face, std::move(text), isStrong ? Outlined(38) : Plain(36),
        {Stretch(14), Stretch(6, 6 + kLip)});
  return button;
}

Button& IconButton(Node& parent, std::string icon, Place place, Action action) {
  Button& button = PushButton(parent, kCreamButton, place, std::move(action));
  Picture(*button.face, std::move(icon), {Stretch(14), Stretch(12, 8 + kLip)});
  return button;
}

Button& RoundButton(Node& parent, std::string icon, Place place, Action action) {
  Button& button = BareButton(parent, place, std::move(action));
  button.face->Add<Image>("ui/round_cream");
  Picture(*button.face, std::move(icon), {Stretch(21), Stretch(17, 25)});
  return button;
}

Button& CaptionedButton(Node& parent, std::string icon, std::string caption, Place place,
                        Action action) {
  Button& button = PushButton(parent, kCreamButton, place, std::move(action));
  Picture(*button.face, std::move(icon), {Stretch(10), Stretch(12, 56)});
  Label(*button.face, std::move(caption), Plain(30).Unwrapped(), {Stretch(10), Bottom(16, 42)});
  return button;
}

Image& PlateOf(const Button& button) { return *button.face->Get<Image>(); }
// Finds the child by the name that Label gives it. A button without a label has none, so it must
// not be passed here.
Text& LabelOf(const Button& button) { return *button.face->Find("Text")->Get<Text>(); }

Button& AsTab(Button& button) {
  Node& face = *button.face;
  // Counted before the sunny plate is added, so that the plate is not among the looks moved below.
  // Icons and labels should be on the face by now.
  const std::size_t looks = face.children().size();
  Plate(face, kSunButton).node().Add<ChosenTabLook>(*face.graphic());
  // Each step moves the first child to the end, which leaves the plate at the back and the looks
  // in their order. From icon, caption, plate it goes to caption, plate, icon and then to plate,
  // icon, caption.
  for (std::size_t i = 0; i < looks; ++i) face.child(0).BringToFront();
  return button;
}

void Bob(Node& node, float distance, float seconds) {
  // The resting height is read once, here, so the node must be in its place before Bob is called.
  // A later change of its y is overwritten by the next pose; to move it, move its parent.
  Loop(node, seconds, [&node, distance, rest = node.position.y](float turns) {
    node.position.y = rest + distance * Swell(turns);
  });
}

void Pulse(Node& node, float peakScale, float seconds) {
  // Replaces the node's whole scale, so a size or a mirroring set on the same node is lost. Put
  // those on a parent.
  Loop(node, seconds,
       [&node, peakScale](float turns) { node.scale = Uniform(Lerp(1, peakScale, Swell(turns))); });
}

void Spin(Node& node, float secondsPerTurn) {
  Loop(node, secondsPerTurn, [&node](float turns) { node.rotation = 360 * turns; });
}

}  // namespace featherfield
