/*
 * Builds what the first tutorial and the season 2 tutorial share, namely the text panel and the
 * finger, and the gift popup of each. It also tells TutorialNew which of the scene's buttons it
 * may point at. Those are found by the name of their bound handler, through ButtonBoundTo, which
 * searches the whole tree from the root. So this has to run after the buttons exist, and renaming
 * or rebinding a handler changes what is found.
 */
#include "scenes/main/tutorials.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "core/tables/dove_data.h"
#include "field/burning/burning.h"
#include "field/food/food.h"
#include "online/adverts/ads_helper.h"
#include "shell/panels.h"
#include "shell/toggle_popups.h"
#include "shell/tutorial/season2_tutorial.h"
#include "shell/tutorial/tutorial_new.h"
#include "shop/field_upgrades.h"
#include "shop/item.h"

namespace featherfield {
namespace {

// Searches depth first, a node before its children, and stops at the first match. If two buttons
// share an action name, the one earlier in the tree is taken. Both the click and the release are
// compared, as a button may act on either.
Button* FindButton(const Node& node, std::string_view action) {
  auto* button = node.Get<Button>();
  if (button && (button->onClick.Name() == action || button->onRelease.Name() == action)) {
    return button;
  }
  for (const auto& child : node.children()) {
    if (Button* found = FindButton(*child, action)) return found;
  }
  return nullptr;
}

// A dove says the line. Taps go through to whatever is behind.
Text& AddTextPanel(Node& canvas, Finger& finger) {
  constexpr float kHeight = 164;
  // Four places of equal height for the text, kept in Finger so that the panel can be moved away
  // from what is being shown. It starts at the high one.
  finger.high = Top(362, kHeight);
  finger.low = Bottom(kTabBarHeight + 136, kHeight);
  finger.lowest = Bottom(kTabBarHeight - 10, kHeight);
  finger.belowTabs = Top(kSheetTop + kBodyTop + kButtonSize + 16, kHeight);

  Node& panel = canvas.AddHiddenChild("TutorialText", {Stretch(24), finger.high});
  panel.ignoresPointer = true;
  finger.tutorialTextPanel = panel;
  Plate(panel, kPill);
  Node& speaker = DovePortrait(panel, DovePicture(2), {Left(22, 140), Center(140)}).node();
  // A negative x scale mirrors the dove, so that it faces the other way.
  speaker.scale.x = -1;
  Bob(speaker, -8, 1.4f);
  return Label(panel, "", Plain(36, kWhite).Aligned(Align::kStart),
               {Stretch(180, 30), Stretch(12)});
}

void AddFinger(Node& canvas, Finger& finger) {
  Node& tip = canvas.AddHiddenChild("Finger");
  // The finger lies over the thing it points at, so it must let the pointer through to it.
  tip.ignoresPointer = true;
  finger.finger = tip;
  finger.picture = Picture(tip, "effects/finger", {Center(139), Top(-4, 160)});
  Bob(finger.picture->node(), 26, 0.7f);
  finger.arrowAni = finger.picture->node().Get<Animator>();
}

// It is none of the named panels and has no cross, so nothing but its button closes it.
Node& AddGiftPopup(MainScene& scene, std::string_view titleTerm, std::string icon, int amount,
                   std::string_view noteTerm, Action take) {
  const Frame popup = Dialog(scene.popupCanvas, scene.Term(titleTerm), 680);
  Spin(Picture(popup.body, "effects/rays", {Center(320), Top(-10, 320)}).node(), 12);
  Pulse(Picture(popup.body, std::move(icon), {Center(190), Top(55, 190)}).node(), 1.08f, 1.2f);
  // The amount is written with a plus sign, so 50 would read "+50".
  Label(popup.body, "+" + std::to_string(amount), Outlined(64, kSun), {Stretch(), Top(280, 90)});
  Label(popup.body, scene.Term(noteTerm), Plain(36), {Stretch(), Top(376, 160)});
  DialogButton(popup, 0, 1, kLeafButton, scene.Term("튜토리얼_받기"), std::move(take));
  return popup.node;
}

// Resolves each control once, at build time. A handler that no button carries throws from
// ButtonBoundTo, so the tutorial does not start out with an empty control.
void NameControls(const MainScene& scene, TutorialNew& tutorial) {
  const auto control = [&scene](const Action& action) -> Node& {
    return ButtonBoundTo(scene, action).node();
  };
  Panels& panels = scene.Get<Panels>();
  tutorial.foodButton = control(BIND(scene.Get<Food>(), Food_ButtonUp));
  TogglePopups& switchPopups = scene.Get<TogglePopups>();
  tutorial.mergeSwitch = control(BIND(switchPopups, Panel_PlusOnOff));
  tutorial.mergeSwitchYes = control(BIND(switchPopups, Panel_PlusOnOff_YBtn));
  tutorial.shopTab = control(BIND(panels, ItemActivePanel));
  tutorial.fieldPageTab = control(BIND(scene.Get<Item>(), Panel_Change, Item::kFieldTab));
  tutorial.capacityButton = control(BIND(scene.Get<FieldUpgrades>(), DoveMaxCount));
  tutorial.diamondShopTab = control(BIND(panels, DiaMarketActivePanel));
  tutorial.unfoldButton = control(BIND(panels, UpButtons_OnOff));
  tutorial.endlessFoodButton = control(BIND(scene.Get<AdsHelper>(), OnAdFoodBtnClick));
  tutorial.burningButton = control(BIND(panels, BurningAcativePanel));
  tutorial.burningBuyButton = control(BIND(scene.Get<Burning>(), Burning_OnButtonUp));
}

}  // namespace

Button& ButtonBoundTo(const MainScene& scene, const Action& action) {
  // Just the action's name is used for the search; the action itself is not called.
  Button* button = FindButton(scene.root, action.name);
  if (!button) throw std::logic_error("no button is bound to " + action.name);
  return *button;
}

void BuildTutorials(MainScene& scene) {
  TutorialNew& first = scene.Add<TutorialNew>();
  Season2Tutorial& second = scene.Add<Season2Tutorial>();
  Finger& finger = scene.Add<Finger>();
  // Both tutorials drive the same finger, and below they get the same text and text panel, so they
  // are not made to speak at the same time.
  first.finger = second.finger = finger;
  finger.gameCanvasOrder = kGameCanvas;
  NameControls(scene, first);

  Node& canvas = scene.root.AddCanvas("TutorialCanvas", kTutorialCanvas);
  // Built before the text and the finger, which thus come later in the canvas and lie over the
  // overlay and its dim.
  BuildSeason2Phases(scene, canvas, second);
  // AddTextPanel also sets `finger.tutorialTextPanel`, which the next two lines read, so it has to
  // come before them.
  first.tutoText = second.tutoText = AddTextPanel(canvas, finger);
  first.tutorialTextPanel = second.tutorialTextPanel = finger.tutorialTextPanel;
  // Panels gets the text panel here, not the whole canvas, so the overlay and the finger are not
  // part of what it holds.
  scene.Get<Panels>().TutoCanvas = finger.tutorialTextPanel;
  AddFinger(canvas, finger);

  // Both gifts go onto the scene's popup canvas rather than the tutorial canvas made above.
  first.firstFreeDIA =
      AddGiftPopup(scene, "튜토리얼_첫선물", "icons/diamond", TutorialNew::kGiftDiamonds,
                   "튜토리얼_첫선물_설명", BIND(first, FirstFreeDIA));
  second.Season2_endPopUp =
      AddGiftPopup(scene, "튜토리얼_밤선물", "icons/gold_feather", Season2Tutorial::kGiftFeathers,
                   "튜토리얼_밤선물_달", BIND(second, Season2_Switch));
}

}  // namespace featherfield
