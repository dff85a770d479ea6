/*
 * Builds the Season 1 games panel: a row of tabs with a page for the treasure challenge and a page
 * for the merge game. Each page is made and entered in ContentsTabs first, then a page builder
 * adds the component that runs its launcher (Factory or MiniGame) to the scene and hands it the
 * widgets it works on. Buttons call back into those components. Lists are filled in index order,
 * and the buttons carry the same indices, so the two must stay in step.
 */
#include <algorithm>
#include <utility>

#include "core/tables/dove_data.h"
#include "minigames/challenge/stages.h"
#include "minigames/merge/mini_game.h"
#include "minigames/minigame_keys.h"
#include "platform/scene/sprite.h"
#include "progression/treasures/factory.h"
#include "scenes/games/game_kit.h"
#include "scenes/games/game_stage.h"
#include "scenes/main/main_scene.h"
#include "shell/contents_tabs.h"
#include "shell/pop_up.h"

namespace featherfield {
namespace {

constexpr float kGap = 14;
constexpr Place kCardPlace{Stretch(), Top(0, kLauncherHeight)};
// Where the content under the launcher card starts, on both pages.
constexpr float kBelowCard = kLauncherHeight + kGap;

// Sits on the challenge page itself, so a treasure chosen earlier is dropped whenever that page
// comes on.
class ClearsTreasureChoice : public GameComponent {
  void OnEnable() override { Instance<Factory>()->ClearSelection(); }
};

// Takes the ContentsTabs that is already in the scene, so that component has to be added before
// any page.
Node& AddPage(MainScene& scene, const Frame& panel, std::string_view term) {
  ContentsTabs& tabs = scene.Get<ContentsTabs>();
  // Read before the push below, so the first page gets 0 and the second 1. The button keeps this
  // number, which must be the entry's position in the list.
  const int index = static_cast<int>(tabs.ContentsSeason1_datas.size());
  // The row is cut into 2 cells. A third page would need that number raised, or its tab would land
  // outside the row.
  const Button& tab = AsTab(TextButton(panel.body, kCreamButton, scene.Term(term),
                                       {Cell(index, 2, 6), Top(0, kButtonSize)},
                                       BIND(tabs, ContentsSeason1_Active, index)));
  Node& page = panel.body.AddHiddenChild("Page", {Stretch(), Stretch(kButtonSize + kGap, 0)});
  tabs.ContentsSeason1_datas.push_back({PlateOf(tab), page});
  return page;
}

// Says why a game cannot be played yet.
Node& AddRefusal(MainScene& scene, std::string_view title, std::string icon, std::string_view why) {
  const Frame popup = Dialog(scene.popupCanvas, scene.Term(title), 500);
  Picture(popup.body, std::move(icon), {Center(140), Top(14, 140)});
  Label(popup.body, scene.Term(why), Plain(36), {Stretch(10), Top(166, 190)});
  // The PopUp is fetched from the dialog's own node, so this relies on Dialog having put one
  // there.
  DialogButton(popup, 0, 1, kCreamButton, scene.Term("확인"),
               BIND(*popup.node.Get<PopUp>(), OnAnyButtonClick));
  return popup.node;
}

// Lays the treasure out in three columns: number 4 goes to column 4 % 3 = 1 and row 4 / 3 = 1,
// both counted from 0. Three rows have room for treasures 0 to 8.
ContentPanelItemData AddTreasureCell(Node& shelf, int treasure, Action show) {
  constexpr Place kPicture{Stretch(20), Stretch(14, 26)};
  const Button& cell =
      PushButton(shelf, kWhiteButton, {Cell(treasure % 3, 3, kGap), Cell(treasure / 3, 3, kGap)},
                 std::move(show));
  // A dark, see-through shape of the treasure that stays in view. The full picture lies exactly
  // over it and starts hidden, so showing the returned `owned` node is enough to turn the shape
  // into the treasure.
  Picture(*cell.face, TreasurePicture(treasure), kPicture).color = kBlack.WithAlpha(0.4f);
  Node& owned = Picture(*cell.face, TreasurePicture(treasure), kPicture).node();
  owned.SetActive(false);
  Picture(*cell.face, "icons/star", {Left(14, 36), Top(16, 36)});
  // StageOfTreasure counts from 0 here, and the player sees stages from 1.
  Label(*cell.face, std::to_string(StageOfTreasure(treasure) + 1),
        Outlined(28).Aligned(Align::kStart), {Left(54, 60), Top(14, 42)});
  return {PlateOf(cell), owned};
}

// The treasures on their own, over the Games panel, with the way into the challenge that pays them.
void AddTreasurePanel(MainScene& scene, Factory& factory) {
  constexpr float kShelfHeight = 560;
  constexpr float kTextHeight = 120;
  // The height is 560 + 120 + 124 + 2 * 14 = 832. Shelf and text are placed with the same
  // constants, so changing one of them resizes the popup along with it.
  const Frame popup = scene.AddPopup(PANEL_NAME::POP_UP__FACTORY, "깃털 보물",
                                     kShelfHeight + kTextHeight + 124 + 2 * kGap);
  Node& shelf = popup.body.AddChild("Treasures", {Stretch(), Top(0, kShelfHeight)});
  // Treasure numbers run upward from 0, so an item's place in the list equals the number its
  // button passes to TreasureTextBtn.
  for (int treasure = 0; treasure < kTreasureCount; ++treasure) {
    factory.treasurePanel_items.push_back(
        AddTreasureCell(shelf, treasure, BIND(factory, TreasureTextBtn, treasure)));
  }
  factory.treasureText = Label(popup.body, "", Plain(32, kDarkLeaf),
                               {Stretch(10), Top(kShelfHeight + kGap, kTextHeight)});
  DialogButton(popup, 0, 2, kCreamButton, scene.Term("확인"),
               BIND(*popup.node.Get<PopUp>(), OnAnyButtonClick));
  // The same action as on the launcher card, so both ways into the challenge go through
  // PanelActive.
  DialogButton(popup, 1, 2, kLeafButton, scene.Term("게임하기"), BIND(factory, PanelActive));
  factory.treasurePanel = popup.node;
}

void AddChallengePage(MainScene& scene, Node& page) {
  Factory& factory = scene.Add<Factory>();
  const LauncherCard card =
      AddLauncherCard(page, kCardPlace, "minigames/challenge", scene.Term("깃털 도전"),
                      scene.Term("깃털 도전 소개"), BIND(factory, PanelActive));
  // A stored value below 0 is shown as 0. The text is set once, while the page is built.
  const int cleared = std::max(page.runtime().services().store.Get(kChallengeStage), 0);
  card.best.SetText(scene.Term("성공한 단계") + scene.Term(kColonTerm) + std::to_string(cleared));

  Node& cabinet = Plate(page, kCard, {Stretch(), Stretch(kBelowCard, 0)}).node();
  constexpr float kOpenerSize = 88;
  // Ends 24 + 88 + 14 = 126 from the right edge, clear of the round button, which takes up 20 to
  // 108.
  Label(cabinet, scene.Term("깃털 보물 안내"), Plain(32, kPlum),
        {Stretch(24, 24 + kOpenerSize + kGap), Top(12, kOpenerSize)});
  RoundButton(cabinet, "icons/info", {Right(20, kOpenerSize), Top(12, kOpenerSize)},
              BIND(factory, TreasurePanelOpen));
  // Starts at 88 + 24 = 112, below the top row that ends at 12 + 88 = 100, and stops 96 above the
  // bottom, over the text that reaches up to 14 + 76 = 90.
  Node& shelf = cabinet.AddChild("Treasures", {Stretch(24), Stretch(kOpenerSize + 24, 96)});
  // A second set of cells, apart from those in the popup, with its own list and its own callback
  // in the same Factory.
  for (int treasure = 0; treasure < kTreasureCount; ++treasure) {
    factory.ContentsPanel_items.push_back(
        AddTreasureCell(shelf, treasure, BIND(factory, ContentsPanel_TreasureTextBtn, treasure)));
  }
  factory.ContentsPanel_textEx =
      Label(cabinet, "", Plain(32, kDarkLeaf), {Stretch(24), Bottom(14, 76)});
  page.Add<ClearsTreasureChoice>();

  AddTreasurePanel(scene, factory);
  // One node goes to two places: the scene's panel table, where it is found by PANEL_NAME, and the
  // factory's own slot.
  factory.Warning_popUp = scene.Panel(PANEL_NAME::POP_UP__FACTORY_WARNING) =
      AddRefusal(scene, "깃털 도전", "icons/lock", "깃털 도전 조건");
}

void AddMergePage(MainScene& scene, Node& page) {
  MiniGame& launcher = scene.Add<MiniGame>();
  const LauncherCard card =
      AddLauncherCard(page, kCardPlace, "minigames/merge", scene.Term("합치기 게임"),
                      scene.Term("합치기 게임 소개"), BIND(launcher, MiniGamePopupOpen));
  card.cover.ignoresPointer = true;  // A tap on it says what there is to wait for.
  // The slot gets the cover, not the card's button. The button itself is bound to
  // MiniGamePopupOpen above.
  launcher.popupBtn2 = card.cover;
  launcher.ContentPanel_timer = card.coolDown;
  launcher.ContentPanel_highScore = card.best;
  launcher.miniGamePanel = scene.Panel(PANEL_NAME::POP_UP__MINI_GAME) =
      AddRefusal(scene, "합치기 게임", "icons/clock", "합치기 게임 대기");

  Node& lesson = Plate(page, kCard, {Stretch(), Top(kBelowCard, 560)}).node();
  Node& sum = Plate(lesson, kTile, {Stretch(24), Top(24, 240)}).node();
  int cell = 0;
  // Shows the rule as a sum: two doves of level 1 make one of level 2. They stand at 0.16, 0.50
  // and 0.84 of the width, which leaves 0.33 and 0.67 between them for the plus and the arrow.
  for (const int dove : {1, 1, 2}) {
    DovePortrait(sum, DovePicture(dove),
                 {At(0.16f + 0.34f * static_cast<float>(cell++), 190), Center(190)});
  }
  Picture(sum, "icons/plus", {At(0.33f, 72), Center(72)});
  Picture(sum, "icons/arrow_right", {At(0.67f, 72), Center(72)});
  Label(lesson, scene.Term("합치기 게임 방법"), Plain(34), {Stretch(40), Stretch(280, 24)});
}

}  // namespace

void BuildSeason1Games(MainScene& scene) {
  const Frame panel = scene.AddPanel(PANEL_NAME::CONTENTS_SEASON1, "탭_놀이");
  // The back arrow's panel is dereferenced here, so it must be in the scene before this runs.
  KeepShort(panel, *scene.Panel(PANEL_NAME::BACK_ARROW));  // The merge game has a short page.
  // These games have scenes of their own. Each page gets its game's backdrop ready, which stands
  // hidden here as it will stand there.
  const auto page = [&](std::string_view term, std::string backdrop) -> Node& {
    Node& shown = AddPage(scene, panel, term);
    Node& stand = scene.root.AddHiddenChild("NextBackdrop");
    stand.Add<Sprite>(std::move(backdrop), kBackgroundOrder);
    PrepareWhileShown(shown, {&stand});
    return shown;
  };
  // The order of these two calls is the order of the tabs, since each `page` call appends one.
  AddChallengePage(scene, page("깃털 보물", kChallengeBackdrop));
  AddMergePage(scene, page("합치기 게임", kMergeGameBackdrop));
}

}  // namespace featherfield
