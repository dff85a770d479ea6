/*
 * Assembles the pieces that the mini games share: launcher cards, start, result and exit popups,
 * counters and gauges. The builders put nodes under the given parent and hand back the parts a
 * game needs later; the buttons run the actions passed in. Two small components act on being
 * shown: TapGuard blocks the pointer for a moment, and Prepares has other nodes drawn ahead while
 * the runtime is idle.
 */
#include "scenes/games/game_kit.h"

#include <utility>

#include "shell/pop_up.h"

namespace featherfield {
namespace {

class TapGuard : public Component {
  // Starts over whenever the guard is enabled. While takesPointer is set, the node takes the taps
  // meant for the buttons under it; after 0.7 seconds it lets them through.
  void OnEnable() override { StartRoutine(Guard()); }
  Routine Guard() {
    node().takesPointer = true;
    co_await Seconds(0.7);
    node().takesPointer = false;
  }
};

}  // namespace

LauncherCard AddLauncherCard(Node& parent, Place place, std::string picture, std::string title,
                             std::string blurb, Action play) {
  // The tile spans 24 to 364, and a gap of 24 more makes the words begin at 388.
  constexpr Span kWords = Stretch(388, 28);
  Node& card = Plate(parent, kCard, place).node();
  Node& tile = Plate(card, kTile, {Left(24, 340), Stretch(24)}).node();
  Picture(tile, std::move(picture), Whole(14));
  Label(card, std::move(title), Plain(48).Aligned(Align::kStart).Unwrapped(),
        {kWords, Top(24, 68)});
  Label(card, std::move(blurb), Plain(30, kPlum).Aligned(Align::kStart, Align::kStart),
        {kWords, Stretch(98, 214)});
  Text& best = Label(card, "", Plain(34, kDarkLeaf).Aligned(Align::kStart).Unwrapped(),
                     {kWords, Bottom(160, 50)});

  Node& slot = card.AddChild("Play", {kWords, Bottom(26, 124)});
  Button& button = TextButton(slot, kLeafButton, Term(card, "게임하기"), Whole(), std::move(play));
  // Added after the button in the same slot, so it lies over the button when shown.
  Node& cover = Plate(slot, kGreyButton).node();
  Picture(cover, "icons/clock", {Center(64, -96), Center(64, -6)});
  Text& coolDown = Label(cover, "", Plain(44, kPlum).Aligned(Align::kStart).Unwrapped(),
                         {Center(240, 72), Stretch(6, 18)});
  cover.SetActive(false);
  return {card, best, button, cover, coolDown};
}

Frame GameStartPopup(Node& canvas, std::string title, std::string picture, std::string howToPlay,
                     Action start, Action leave) {
  const Frame popup = Dialog(canvas, std::move(title), 810);
  Node& tile = Plate(popup.body, kTile, {Stretch(), Top(10, 340)}).node();
  Bob(Picture(tile, std::move(picture), Whole(22)).node(), -10, 1.8f);
  Label(popup.body, std::move(howToPlay), Plain(34), {Stretch(10), Top(366, 300)});
  DialogButton(popup, 0, 2, kCreamButton, Term(canvas, "돌아가기"), std::move(leave));
  DialogButton(popup, 1, 2, kLeafButton, Term(canvas, "게임 시작"), std::move(start));
  return popup;
}

void GuardAgainstStrayTaps(const Frame& popup) {
  // Fills the popup and must be added after its buttons, or it would lie beneath them.
  popup.node.AddChild("Guard", Whole()).Add<TapGuard>();
}

ResultPopup GameResultPopup(Node& canvas, std::string title, std::string picture, Action done) {
  const Frame popup = Dialog(canvas, std::move(title), 770);
  Node& stage = Plate(popup.body, kTile, {Stretch(), Top(10, 340)}).node();
  Spin(Picture(stage, "effects/rays", Centered(326, 326)).node(), 14);
  Image& image = Picture(stage, std::move(picture), Centered(270, 270));
  Pulse(image.node(), 1.08f, 1.2f);
  // Ends at 362 + 140 = 502, which leaves 12 above the reward pill at 514. A taller text would run
  // into the pill.
  Text& text = Label(popup.body, "", Plain(40), {Stretch(10), Top(362, 140)});
  Node& pill = Plate(popup.body, kPill, {Center(360), Top(514, 100)}).node();
  Image& currency = Picture(pill, "icons/diamond", {Left(24, 72), Center(72)});
  Text& reward = Label(pill, "", Plain(50, kWhite).Unwrapped(), {Stretch(100, 30), Stretch(6)});
  // There is no cream button here for the back key to take, so it is given the action itself.
  // `done` is copied on this line and moved from on the next, so the order matters.
  popup.node.Get<PopUp>()->onBack.Add(done);
  DialogButton(popup, 0, 1, kLeafButton, Term(canvas, "확인"), std::move(done));
  GuardAgainstStrayTaps(popup);
  return {popup, image, text, currency, reward};
}

Frame GameExitPopup(Node& canvas, std::string warning, Action stay, Action leave) {
  const Frame popup = Dialog(canvas, Term(canvas, "그만할까요?"), 500);
  Picture(popup.body, "icons/exit", {Center(140), Top(14, 140)});
  Label(popup.body, std::move(warning), Plain(36), {Stretch(10), Top(166, 190)});
  DialogButton(popup, 0, 2, kCreamButton, Term(canvas, "더 놀기"), std::move(stay));
  DialogButton(popup, 1, 2, kCoralButton, Term(canvas, "나가기"), std::move(leave));
  return popup;
}

Text& GameCounter(Node& parent, std::string icon, Place place) {
  Node& pill = Plate(parent, kPill, place).node();
  // The name lets a scene find the picture through the number's parent, as the challenge scene
  // does.
  Picture(pill, std::move(icon), {Left(12, 72), Center(72)}).node().name = "Icon";
  return Label(pill, "", Plain(40, kWhite).Unwrapped(), {Stretch(92, 26), Stretch(6)});
}

Gauge GameGauge(Node& parent, std::string icon, Color color, Place place) {
  Node& gauge = parent.AddChild("Gauge", place);
  // The bar begins at 44, about the middle of the 92 wide icon, which is added last and so covers
  // the bar's start.
  Image& fill = Bar(gauge, color, {Stretch(44, 0), Stretch()});
  fill.fillAmount = 1;
  Text& text = Label(gauge, "", Outlined(38).Unwrapped(), {Stretch(100, 56), Stretch()});
  return {Picture(gauge, std::move(icon), {Left(0, 92), Center(92)}), fill, text};
}

Button& GameExitButton(Node& canvas, Action action) {
  return RoundButton(canvas, "icons/back", {Left(24, 112), Top(20, 112)}, std::move(action));
}

namespace {

class Prepares : public Component {
 public:
  explicit Prepares(std::initializer_list<Node*> ready) {
    // Handles are kept because the list's own array ends with the call, and because a node may be
    // gone before its turn comes.
    for (Node* node : ready) ready_.emplace_back(*node);
  }

 private:
  void OnEnable() override { StartRoutine(PrepareOnceOpen()); }

  // A panel's first frames, while it grows and its words settle, are its slowest.
  Routine PrepareOnceOpen() {
    co_await Seconds(0.2f);
    for (const Handle<Node>& node : ready_) {
      if (node) runtime().PrepareWhileIdle(*node);
    }
  }

  std::vector<Handle<Node>> ready_;
};

}  // namespace

void PrepareWhileShown(Node& shown, std::initializer_list<Node*> ready) {
  shown.Add<Prepares>(ready);
}

}  // namespace featherfield
