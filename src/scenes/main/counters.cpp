/*
 * Builds the counters along the top of the screen, the warning line and the diamond that flies to
 * its counter. The texts are handed to the scene's hub, through which other code writes them. The
 * counter icons are also kept on the scene as targets for flying pictures, so the counters have to
 * be built before anything that reads those icons.
 */
#include <algorithm>
#include <string>

#include "core/hub/dia_get.h"
#include "core/tables/dove_data.h"
#include "scenes/main/main_scene.h"

namespace featherfield {
namespace {

struct Counter {
  Node& icon;  // Empty, for the caller to fill.
  Text& text;
};

Counter AddCounter(MainScene& scene, Span across) {
  Node& pill = Plate(scene.frameCanvas, kPill, {across, Top(24, 92)}).node();
  return {pill.AddChild("Icon", {Left(-4, 88), Center(88)}),
          Label(pill, "", Plain(44, kWhite).Unwrapped(), {Stretch(88, 22), Stretch(6)})};
}

constexpr float kWarningMargin = 21;
constexpr float kWarningRise = -120;        // Above the middle of the screen.
constexpr float kWarningLeastHeight = 132;  // Two lines.

// Some languages need three lines to say that the field is full: the pill grows to hold them.
class GrowsWithItsText : public Component {
 public:
  explicit GrowsWithItsText(Text& text) : text_(text) {}

 private:
  // Compares the text each frame but measures only when it has changed. The margin is added above
  // and below to match the label's own: a text 150 high gives 150 + 42 = 192, while one of 80
  // gives 122 and is held at 132. An empty text at the start changes nothing, as the pill is built
  // at the least height.
  void Update() override {
    if (text_.text() == measured_) return;
    measured_ = text_.text();
    const float height = text_.Measure(text_.node().Size().x).y + 2 * kWarningMargin;
    node().place.y = Center(std::max(kWarningLeastHeight, height), kWarningRise);
  }

  Text& text_;  // On its node.
  std::string measured_;
};

void BuildWarningLine(MainScene& scene) {
  Node& warning =
      Plate(scene.effectCanvas, kPill, {Center(960), Center(kWarningLeastHeight, kWarningRise)})
          .node();
  // Hidden by its opacity and not by SetActive, so the node stays active and can be faded in.
  warning.opacity = 0;
  scene.hub.warning = warning;
  Text& text = Label(warning, "", Plain(40, kWhite), {Stretch(36), Stretch(kWarningMargin)});
  scene.hub.warningText = text;
  warning.Add<GrowsWithItsText>(text);
}

void BuildDiamondFlight(MainScene& scene) {
  DiamondFlight& flight = scene.Add<DiamondFlight>();
  flight.dia = Picture(scene.effectCanvas, "icons/diamond", Centered(96, 96)).node();
  flight.dia->SetActive(false);
  // Needs scene.diamondIcon, which BuildCounters sets before it calls this.
  flight.diaFinishPos = scene.diamondIcon;
}

}  // namespace

void BuildCounters(MainScene& scene) {
  const Counter feathers = AddCounter(scene, Left(32, 330));
  // Both seasons' pictures lie on one icon node and OnlyIn picks between them. The node kept in
  // featherIcon is therefore the right target in either season.
  scene.OnlyIn(SEASON::_1, Picture(feathers.icon, "icons/feather").node());
  scene.OnlyIn(SEASON::_2, Picture(feathers.icon, "icons/silver_feather").node());
  scene.featherIcon = feathers.icon;
  scene.hub.coinText = feathers.text;

  const Counter diamonds = AddCounter(scene, Left(392, 300));
  Picture(diamonds.icon, "icons/diamond");
  scene.diamondIcon = diamonds.icon;
  scene.hub.diaText = diamonds.text;

  const Counter doves = AddCounter(scene, Left(722, 330));
  scene.OnlyIn(SEASON::_1, DovePortrait(doves.icon, DovePicture(1), Whole(-6)).node());
  scene.OnlyIn(SEASON::_2,
               DovePortrait(doves.icon, DovePicture(kFirstSeason2Dove), Whole(-6)).node());
  scene.hub.doveCountTxt = doves.text;

  scene.hub.secondText =
      Label(scene.frameCanvas, "", Outlined(29).Aligned(Align::kStart).Unwrapped(),
            {Left(36, 470), Top(128, 48)});
  // Starts hidden; its owner turns it on when there is something to show.
  scene.hub.secondText->node().SetActive(false);

  BuildWarningLine(scene);
  BuildDiamondFlight(scene);
}

}  // namespace featherfield
