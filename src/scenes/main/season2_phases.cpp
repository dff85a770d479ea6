/*
 * Builds the overlay of the season 2 tutorial and hands it to Season2Tutorial as an ordered list
 * of phases. Phases() says what each step points at, finding many of its buttons by the handlers
 * they are bound to. BuildSeason2Phases then makes a hidden layer for each entry, with buttons of
 * its own whose clicks go to Basic_Click with their index. The shop, the panels and the field have
 * to be built first, because the lookup searches the finished scene.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "field/field_manager.h"
#include "field/food/season2_food.h"
#include "field/last_dove_to_gold.h"
#include "scenes/main/tutorials.h"
#include "shell/panels.h"
#include "shell/tutorial/season2_tutorial.h"
#include "shop/golden/awakening.h"
#include "shop/golden/final_dove_exchange.h"
#include "shop/golden/gold_item.h"
#include "shop/item.h"

namespace featherfield {
namespace {

struct Highlight {
  Handle<Node> look;
  // Left empty where a phase just shows something, such as the gold count of phase 13 or the shop
  // rows of phase 22.
  Handle<Button> presses{};
};

struct Phase {
  // With none, the field shows undimmed and a plain button moves on.
  std::vector<Highlight> highlights{};
  bool closesPanels = false;
};

Highlight Press(Button& button) { return {button.node(), button}; }
// Lights up the button's parent, so that the whole row can be seen, while the press still belongs
// to the button itself.
Highlight PressInRow(Button& button) { return {button.node().parent(), button}; }

std::vector<Highlight> FirstOf(const Node& list, std::size_t count) {
  std::vector<Highlight> highlights;
  // A list shorter than `count` gives what it has. An empty one gives no highlights, and its phase
  // then gets the plain next button instead of the dim.
  for (std::size_t i = 0; i < std::min(count, list.children().size()); ++i) {
    highlights.push_back({list.child(i)});
  }
  return highlights;
}

// The line of each is the term "튜토리얼" with its number. The exchange counts on being phase 12
// and the first throw on being phase 18.
std::vector<Phase> Phases(MainScene& scene) {
  // ButtonBoundTo throws if no button has this handler, so a missing or rebound button stops the
  // building of the scene here rather than leaving a phase without its target.
  const auto bound = [&scene](const Action& action) -> Button& {
    return ButtonBoundTo(scene, action);
  };
  const auto page = [&](Item::Tab tab) {
    return Press(bound(BIND(scene.Get<Item>(), Panel_Change, tab)));
  };
  const auto wayTo = [&](const char* season) -> Button& {
    return bound(BIND(scene.Get<FieldManager>(), Basic_ActiveField_WithAnimation, season));
  };
  const Highlight shop = Press(*scene.TabOf(PANEL_NAME::ITEM).button);
  const Node& games = *scene.Panel(PANEL_NAME::CONTENTS_SEASON2)->Find("Card/Body");

  // The order here is the order in which the tutorial receives the phases: phase 10 has index 0
  // and phase 12 has index 2. An entry put in or taken out shifts the number of all that follow
  // it, along with their terms.
  return {
      /* 10 */ {{shop}, true},
      /* 11 */ {{page(Item::kGoldenTab)}},
      /* 12 */ {{PressInRow(bound(BIND(scene.Get<FinalDoveExchange>(), LastDoveToGold)))}},
      /* 13 */ {{{scene.Get<GoldItem>().goldCountText->node().parent()}}},
      /* 14 */ {{PressInRow(*scene.Get<Awakening>().Awakning_button)}},
      /* 15 */ {{Press(*scene.Panel(PANEL_NAME::BACK_ARROW)->Get<Button>())}},
      /* 16 */ {{Press(wayTo("_2"))}, true},
      /* 17 */ {{{scene.hub.coinText->node().parent()}}},
      /* 18 */ {{Press(bound(BIND(scene.Get<Season2Food>(), Food_Season2FoodThrow)))}},
      /* 19 */ {},
      /* 20 */ {{shop}, true},
      /* 21 */ {{page(Item::kFieldTab)}},
      /* 22 */ {FirstOf(scene.shop.field[1]->content(), 3)},
      /* 23 */ {{page(Item::kHelpersTab)}},
      /* 24 */ {FirstOf(scene.shop.helpers[1]->content(), 3)},
      /* 25 */ {{Press(*scene.TabOf(PANEL_NAME::CONTENTS_SEASON2).button)}},
      /* 26 */ {FirstOf(games, 2)},
      /* 27 */ {{{scene.Get<LastDoveToGold>().LastDoveToGold_btn}}, true},
      /* 28 */ {{Press(wayTo("_1"))}},
  };
}

// The click goes to a new button in the layer, not to the one that is pointed at. That one is
// passed along in `highlight.presses` for the tutorial to use.
ButtonData AddHighlight(Node& layer, const Highlight& highlight, Action click) {
  Node& node = layer.AddChild("Highlight");
  Button& button = node.Add<Button>();
  button.onClick.Add(std::move(click));
  // A rim, since a dark counter would not stand out from the dim by itself.
  Plate(node, kCard, Whole(-11)).color = kSun;
  button.face = node.AddChild("Elements", Whole());
  return {highlight.look, highlight.presses, button,
          node.AddChild("FingerSpot", {Left(64, 0), At(0.78f, 0)})};
}

ButtonData AddNextButton(const MainScene& scene, Node& layer, Action click) {
  Button& button = TextButton(layer, kLeafButton, scene.Term("튜토리얼_다음"),
                              {Center(360), Bottom(kTabBarHeight + 190, 124)}, std::move(click));
  // There is nothing to look at or press elsewhere, so the first two stay empty, and the button's
  // own node takes the place of the finger spot.
  return {{}, {}, button, button.node()};
}

}  // namespace

void BuildSeason2Phases(MainScene& scene, Node& canvas, Season2Tutorial& tutorial) {
  Node& overlay = canvas.AddHiddenChild("Overlay", Whole());
  overlay.takesPointer = true;
  tutorial.Season2_background = overlay;

  for (const Phase& phase : Phases(scene)) {
    Node& layer = overlay.AddHiddenChild("Phase", Whole());
    std::vector<ButtonData> buttons;
    // The next button is the sole button of such a phase, hence the fixed index 0; the loop below
    // then has nothing to add.
    if (phase.highlights.empty()) {
      buttons.push_back(AddNextButton(scene, layer, BIND(tutorial, Basic_Click, 0)));
    } else {
      // Added before the highlights, so that they come later in the layer and lie over the dim.
      Solid(layer, kInk.WithAlpha(0.6f));
    }
    for (const Highlight& highlight : phase.highlights) {
      // Taken before the push, so it equals the button's place in the list given to the tutorial:
      // three highlights get 0, 1 and 2.
      const int index = static_cast<int>(buttons.size());
      buttons.push_back(AddHighlight(layer, highlight, BIND(tutorial, Basic_Click, index)));
    }
    tutorial.Season2_tutorialDatas.push_back({std::move(buttons), layer, phase.closesPanels});
  }
}

}  // namespace featherfield
