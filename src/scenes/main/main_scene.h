#pragma once

#include <array>
#include <string>
#include <utility>

#include "core/hub/prefs.h"
#include "scenes/kit/frames.h"

namespace featherfield {

// Where the upgrade shop's rows go.
struct ShopPages {
  using BySeason = std::array<Handle<ScrollList>, 2>;  // Each shows on its season's field only.

  BySeason field;
  BySeason helpers;
  Handle<Node> scenery;
  Handle<Node> golden;
};

// Columns for the rows of buttons at the top right.
constexpr Span ButtonColumn(int fromRight) {
  return Right(24 + 110 * static_cast<float>(fromRight), kButtonSize);
}
// The field's switches: wandering, merging, the feeder and the automatic exchange.
constexpr Place SwitchPlace(int fromRight) {
  return {ButtonColumn(fromRight), Top(246, kButtonSize)};
}

// A tab or a top button. It is shown only if the scene has its panel.
struct PanelTab {
  Handle<Button> button;
  Handle<Node> mark;  // The red dot, for the panel's owner to show.
};

// The main scene while it is being built: what its builders share. Nothing wakes until all of them
// have run.
struct MainScene {
  explicit MainScene(Node& sceneRoot);

  Node& root;
  Node& managers;  // Always active, so their routines run whichever panel is open.
  Node& fieldCanvas;
  Node& panelCanvas;
  Node& frameCanvas;
  Node& popupCanvas;
  Node& effectCanvas;
  Node& amountCanvas;  // In the world, over the doves.
  Prefs& hub;

  // By PANEL_NAME; empty where the game has no such panel.
  std::array<Handle<Node>, kPanelCount> panels;
  ShopPages shop;
  Handle<Text> season2FoodText;
  std::array<PanelTab, kPanelCount> tabs;
  // Where flying rewards land.
  Handle<Node> featherIcon;
  Handle<Node> diamondIcon;

  // A component of the scene that there is one of. Get() and Instance() find it afterwards.
  template <typename T, typename... Args>
  T& Add(Args&&... args) {
    T& manager = managers.Add<T>(std::forward<Args>(args)...);
    root.runtime().Instance<T>() = manager;
    return manager;
  }
  template <typename T>
  T& Get() const {
    return *root.runtime().Instance<T>();
  }

  std::string Term(std::string_view term) const { return featherfield::Term(root, term); }
  Handle<Node>& Panel(PANEL_NAME name) { return panels.at(static_cast<std::size_t>(name)); }
  const PanelTab& TabOf(PANEL_NAME name) const { return tabs.at(static_cast<std::size_t>(name)); }
  // Hidden, and entered under its name.
  Frame AddPanel(PANEL_NAME name, std::string_view titleTerm);
  Frame AddPopup(PANEL_NAME name, std::string_view titleTerm, float bodyHeight);

  // The origin of that season's field in the world.
  Node& FieldNode(SEASON season) const;
  // Shows the widget only while that season's field is shown.
  Node& OnlyIn(SEASON season, Node& widget) const;
};

void BuildMainScene(Node& root);

// The builders, one file each. BuildMainScene says in which order they run.
void BuildCounters(MainScene& scene);
void BuildFields(MainScene& scene);
void BuildFoodButton(MainScene& scene);
void BuildFieldButtons(MainScene& scene);
void BuildNavigation(MainScene& scene);
void BuildOptionSwitches(MainScene& scene);
void BuildTrophies(MainScene& scene);
void BuildRepeatQuests(MainScene& scene);
void BuildEgg(MainScene& scene);
void BuildShopPanel(MainScene& scene);
void BuildFieldUpgrades(MainScene& scene);
void BuildDoveShop(MainScene& scene);
void BuildSeason2ItemRows(MainScene& scene);
void BuildGoldenPage(MainScene& scene);
void BuildFeeder(MainScene& scene);
void BuildDiamondShop(MainScene& scene);
void BuildCloudPanel(MainScene& scene);
void BuildLeaderboards(MainScene& scene);
void BuildPrompts(MainScene& scene);
void BuildAdvertCard(MainScene& scene);
void BuildAttendance(MainScene& scene);
void BuildGuideBox(MainScene& scene);
void BuildTipBubble(MainScene& scene);
void BuildExitPopups(MainScene& scene);
void FinishNavigation(MainScene& scene);
void BuildFieldSlide(MainScene& scene);
void BuildSeason2Creatures(MainScene& scene);
void BuildCreatures(MainScene& scene);
void BuildBurning(MainScene& scene);
void BuildSceneryPage(MainScene& scene);
void BuildBackgroundPopup(MainScene& scene);
void BuildSeason1Games(MainScene& scene);
void BuildSeason2Games(MainScene& scene);
void BuildLoadingCover(MainScene& scene);

}  // namespace featherfield
