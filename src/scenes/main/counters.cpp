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

void BuildWarningLine(MainScene& scene) {
  Node& warning = Plate(scene.effectCanvas, kPill, {Center(960), Center(132, -120)}).node();
  warning.opacity = 0;
  scene.hub.warning = warning;
  scene.hub.warningText = Label(warning, "", Plain(40, kWhite), {Stretch(36), Stretch(10)});
}

void BuildDiamondFlight(MainScene& scene) {
  DiamondFlight& flight = scene.Add<DiamondFlight>();
  flight.dia = Picture(scene.effectCanvas, "icons/diamond", Centered(96, 96)).node();
  flight.dia->SetActive(false);
  flight.diaFinishPos = scene.diamondIcon;
}

}  // namespace

void BuildCounters(MainScene& scene) {
  const Counter feathers = AddCounter(scene, Left(32, 330));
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
  scene.hub.secondText->node().SetActive(false);

  BuildWarningLine(scene);
  BuildDiamondFlight(scene);
}

}  // namespace featherfield
