/*
 * Assembles the main scene by running the builders in a fixed order over one shared MainScene.
 * Builders leave panels, tabs and other handles in it for later ones, so moving a call up can make
 * it use a handle that is still empty. The MainScene methods keep that shared state: AddPanel and
 * AddPopup enter a panel under its name, and OnlyIn ties a widget to a season.
 */
#include "scenes/main/main_scene.h"

#include "core/app/game_manager.h"
#include "field/burning/burning.h"
#include "field/creatures/cupid_rabbit.h"
#include "field/field_manager.h"
#include "field/last_dove_to_gold.h"
#include "field/mutant_ability_table.h"
#include "scenes/main/book.h"
#include "scenes/main/settings.h"
#include "scenes/main/start_up.h"
#include "scenes/main/tutorials.h"

namespace featherfield {

// Components wake, start and take their frames in the order they are added, which is this one.
void BuildMainScene(Node& root) {
  // A local that is gone when this function returns, while the nodes and components live on under
  // root. Callbacks must hold handles to nodes or components, not a reference to the scene.
  MainScene scene(root);
  scene.hub.SM = scene.Add<SoundManager>();
  scene.hub.abilities = scene.Add<MutantAbilityTable>();
  scene.Add<GameManager>();

  // The field.
  BuildFields(scene);
  scene.Add<LastDoveToGold>();
  BuildCounters(scene);
  BuildFoodButton(scene);
  BuildFieldButtons(scene);
  BuildNavigation(scene);
  BuildOptionSwitches(scene);
  BuildDiamondShop(scene);
  BuildEgg(scene);
  BuildFeeder(scene);

  // The shops. Rows stand in the order they are added.
  BuildDoveShop(scene);
  BuildShopPanel(scene);
  BuildFieldUpgrades(scene);
  BuildSeason2Creatures(scene);
  BuildCreatures(scene);
  BuildBurning(scene);
  BuildSeason2ItemRows(scene);
  BuildGoldenPage(scene);
  BuildSceneryPage(scene);
  BuildBackgroundPopup(scene);

  // Goals and their rewards.
  BuildBook(scene);
  BuildSeason1Games(scene);
  BuildSeason2Games(scene);
  BuildTrophies(scene);
  BuildRepeatQuests(scene);
  BuildGuideBox(scene);
  BuildTipBubble(scene);

  BuildCloudPanel(scene);
  BuildPrompts(scene);
  BuildAdvertCard(scene);
  BuildAttendance(scene);

  // These lead to the panels above.
  scene.Get<CupidRabbit>().FBPanel = scene.Get<Burning>().FBP =
      scene.Panel(PANEL_NAME::CLOUD_PANEL);
  BuildExitPopups(scene);
  BuildSettings(scene);
  BuildLeaderboards(scene);
  BuildDevelopmentPanel(scene);
  // Copies scene.panels and hides the tabs that have no panel, so a panel entered after this call
  // would be missed by both.
  FinishNavigation(scene);
  BuildTutorials(scene);
  BuildFieldSlide(scene);
  BuildLoadingCover(scene);

  // Last, so that on each of its frames everything above has had its own.
  scene.Add<StartUp>();
}

// Members are initialised in the order of their declaration. The hub comes after root and managers
// because Add<Prefs>() uses both, and this also makes Prefs the first component on the managers
// node.
MainScene::MainScene(Node& sceneRoot)
    : root(sceneRoot),
      managers(root.AddChild("Managers")),
      fieldCanvas(root.AddCanvas("FieldCanvas", kFieldCanvas)),
      panelCanvas(root.AddCanvas("PanelCanvas", kPanelCanvas)),
      frameCanvas(root.AddCanvas("FrameCanvas", kFrameCanvas)),
      popupCanvas(root.AddCanvas("PopupCanvas", kPopupCanvas)),
      effectCanvas(root.AddCanvas("EffectCanvas", kEffectCanvas)),
      amountCanvas(root.AddCanvas("AmountCanvas", kAmountOrder, Node::Space::kWorldCanvas)),
      hub(Add<Prefs>()) {
  // This canvas lies over others, and without this its effects could catch presses meant for the
  // buttons below.
  effectCanvas.ignoresPointer = true;
}

Frame MainScene::AddPanel(PANEL_NAME name, std::string_view titleTerm) {
  const Frame frame = Sheet(panelCanvas, Term(titleTerm));
  // FinishNavigation reads this entry to decide whether the panel's tab is shown.
  Panel(name) = frame.node;
  return frame;
}

Frame MainScene::AddPopup(PANEL_NAME name, std::string_view titleTerm, float bodyHeight) {
  const Frame frame = Dialog(popupCanvas, Term(titleTerm), bodyHeight);
  Panel(name) = frame.node;
  return frame;
}

// Valid once BuildFields has run; before that there is no FieldManager or node to dereference.
Node& MainScene::FieldNode(SEASON season) const {
  return *Get<FieldManager>().FieldOf(season).node;
}

// Enters the widget in the list of its season's field and sets the state it starts in. Season 1
// counts as the opening field, so a season 2 widget starts hidden. The same widget comes back, so
// a call can wrap its creation.
Node& MainScene::OnlyIn(SEASON season, Node& widget) const {
  Get<FieldManager>().FieldOf(season).Basic_buttons.emplace_back(widget);
  widget.SetActive(season == SEASON::_1);
  return widget;
}

}  // namespace featherfield
