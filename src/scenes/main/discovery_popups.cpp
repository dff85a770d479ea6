#include <cmath>
#include <numbers>

#include "progression/book/mutant_popup.h"
#include "progression/book/new_dove_popup.h"
#include "scenes/main/book.h"
#include "shell/pop_up.h"

namespace featherfield {
namespace {

constexpr Color kMutantLight{1, 0.75f, 1, 1};
// Short enough for its title to clear the book's own, over which it also opens.
constexpr float kBodyHeight = 944;
constexpr float kStageHeight = 460;
constexpr float kCardSeconds = 0.25f;  // The card has all but stopped growing by then.

// Pops its node up from nothing, a little too far and back, once the card has opened.
class Entrance : public Component {
 public:
  explicit Entrance(float delay) : delay_(delay) {}

 private:
  void OnEnable() override {
    node().KillTweens();
    node().scale = {};
    node().Animate().Wait(delay_).ScaleTo(1, 0.35f, Ease::kOutBack);
  }

  float delay_;
};

// Throws its node's children out from the middle to a ring, where they stay.
class Burst : public Component {
  void OnEnable() override {
    const auto& pieces = node().children();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      const float turn = (static_cast<float>(i) + 0.5f) / static_cast<float>(pieces.size());
      const float angle = 2 * std::numbers::pi_v<float> * turn;
      const float reach = i % 2 == 0 ? 1 : 0.82f;
      Node& piece = *pieces[i];
      piece.KillTweens();
      piece.position = {};
      piece.opacity = 0;
      piece.Animate()
          .Wait(kCardSeconds)
          .FadeTo(1, 0.05f)
          .MoveLocal(Vec2{350 * std::cos(angle), 192 * std::sin(angle)} * reach, 0.55f,
                     Ease::kOutCubic);
    }
  }
};

Node& AddConfetti(Node& stage) {
  constexpr int kPieces = 12;
  constexpr const char* kShapes[] = {"effects/star", "effects/sparkle", "effects/feather",
                                     "effects/sparkle"};
  Node& confetti = stage.AddChild("Confetti");
  for (int i = 0; i < kPieces; ++i) {
    const float size = i % 2 == 0 ? 68 : 48;
    Picture(confetti, kShapes[i % std::size(kShapes)], Centered(size, size));
  }
  confetti.Add<Burst>();
  return confetti;
}

DoveCard AddDoveCard(const Frame& dialog, Color light) {
  Node& stage = Plate(dialog.body, kPill, {Stretch(), Top(0, kStageHeight)}).node();
  Image& rays = Picture(stage, "effects/rays", Centered(kStageHeight, kStageHeight));
  rays.color = light;
  ShowOnceOpen(rays.node(), 0.2f);
  Spin(rays.node(), 18);
  Node& confetti = AddConfetti(stage);

  Node& perch = stage.AddChild("Perch", {Center(380), Center(380, 10)});
  perch.Add<Entrance>(kCardSeconds / 2);
  Image& dove = DovePortrait(perch, "", Whole());
  Bob(dove.node(), -12, 1.4f);

  Node& body = dialog.body;
  Text& name = Label(body, "", Plain(52).Unwrapped(), {Stretch(), Top(472, 80)});
  Text& description = Label(body, "", Plain(34, kPlum), {Stretch(10), Top(552, 126)});
  Node& plate = Plate(body, kCard, {Stretch(), Top(686, 110)}).node();
  Text& worth = Label(plate, "", Plain(34, kDarkLeaf), {Stretch(24), Stretch(12)});
  return {dialog.node, dialog.title, dove, name, description, worth, confetti};
}

}  // namespace

void BuildDiscoveryPopups(MainScene& scene) {
  MutantPopup& mutants = scene.Get<MutantPopup>();
  const Frame mutant = scene.AddPopup(PANEL_NAME::POP_UP__MUTANT, "도감_변종", kBodyHeight);
  mutants.card = AddDoveCard(mutant, kMutantLight);
  mutants.mutantChangeBtnText =
      LabelOf(DialogButton(mutant, 0, 2, kAquaButton, "", BIND(mutants, DoveChangeBtn)));
  const Action close = BIND(mutants, DogamPanelActive);
  DialogButton(mutant, 1, 2, kLeafButton, scene.Term("확인"), close);
  // The look switch comes first but leaves the popup open: OK is the way out, for the back key
  // and for the tutorials' finger.
  mutant.node.Get<PopUp>()->onBack.Add(close);

  NewDovePopup& doves = scene.Get<NewDovePopup>();
  const Frame dove = scene.AddPopup(PANEL_NAME::POP_UP__DOGAM, "탭_도감", kBodyHeight);
  doves.card = AddDoveCard(dove, kWhite);
  DialogButton(dove, 0, 1, kLeafButton, scene.Term("확인"), BIND(doves, DogamPanelActive));
}

}  // namespace featherfield
