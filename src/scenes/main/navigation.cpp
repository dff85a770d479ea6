/*
 * Builds the tabs of the bottom bar, the top buttons and the back arrow, in two passes.
 * BuildNavigation runs early and makes each button with its red mark, so that panel builders can
 * use the marks. FinishNavigation runs once the panels exist, gives them to Panels, hides the tabs
 * without one and places the top buttons. Both passes walk the same list from Tabs().
 */
#include "core/tables/dove_data.h"
#include "scenes/main/main_scene.h"
#include "shell/contents_tabs.h"
#include "shell/panels.h"
#include "shell/pop_up.h"

namespace featherfield {
namespace {

using enum PANEL_NAME;

constexpr int kTop = -1;

struct Tab {
  PANEL_NAME panel;
  Action press;
  const char* icon;  // None shows a dove.
  int slot = kTop;   // From the left of the tab bar; the food button stands between 1 and 2.
  const char* captionTerm = nullptr;
  SEASON onlyIn = SEASON::NONE;
};

// The top buttons are listed from the right.
std::vector<Tab> Tabs(Panels& panels) {
  // Both contents tabs use slot 3, which works because each is tied to a different season.
  return {
      {ITEM, BIND(panels, ItemActivePanel), "icons/upgrade", 0, "탭_강화"},
      {DOVE_BUY, BIND(panels, DovebuyActivePanel), nullptr, 1, "탭_둘기"},
      {DOGAM, BIND(panels, DogamActivePanel), "icons/book", 2, "탭_도감"},
      {CONTENTS_SEASON1, BIND(panels, ContentsActivePanel), "icons/games", 3, "탭_놀이",
       SEASON::_1},
      {CONTENTS_SEASON2, BIND(panels, ContentsActivePanel), "icons/games", 3, "탭_놀이",
       SEASON::_2},
      {SETTING, BIND(panels, SettingActivePanel), "icons/settings"},
      {TROPHY, BIND(panels, TrophyActivePanel), "icons/trophy"},
      {QUEST, BIND(panels, QuestActivePanel), "icons/quests"},
      {DIA_MARKET, BIND(panels, DiaMarketActivePanel), "icons/diamond"},
  };
}

Place TopPlace(int fromRight) { return {ButtonColumn(fromRight), Top(132, kButtonSize)}; }

// Bar tabs need a captionTerm, since a null pointer must not be turned into a string view. Top
// buttons can leave it out because they never come here.
Button& AddBarTab(MainScene& scene, const Tab& tab) {
  constexpr float kWidth = 196;
  // The first slot ends at 14 + 196 = 210 and the second starts at 218, a gap of 8. The right side
  // mirrors this and leaves the middle to the food button.
  constexpr Span kSlots[] = {Left(14, kWidth), Left(218, kWidth), Right(218, kWidth),
                             Right(14, kWidth)};
  // The holder is shown or hidden by whether the panel exists, the button inside it by season.
  // With a single node for both, one rule would overwrite the other.
  Node& holder =
      scene.frameCanvas.Find("TabBar")->AddChild("Tab", {kSlots[tab.slot], Stretch(18, 10)});
  Button& button = CaptionedButton(holder, tab.icon ? tab.icon : DovePicture(2),
                                   scene.Term(tab.captionTerm), Whole(), tab.press);
  if (!tab.icon) button.face->child(0).scale = Uniform(1.3f);
  if (tab.onlyIn != SEASON::NONE) scene.OnlyIn(tab.onlyIn, button.node());
  return button;
}

Button& AddTopButton(Panels& panels, const Tab& tab) {
  return IconButton(panels.UpButtons_parent->AddChild("Tab"), tab.icon, Whole(), tab.press);
}

void BuildTutorialNotice(MainScene& scene, Panels& panels) {
  const Frame notice = Dialog(scene.popupCanvas, scene.Term("잠깐만요"), 340);
  panels.PopUpNowTuto = notice.node;
  Label(notice.body, scene.Term("튜토리얼중저장불가"), Plain(38), {Stretch(), Top(0, 200)});
  DialogButton(notice, 0, 1, kCreamButton, scene.Term("알겠어요"),
               BIND(*notice.node.Get<PopUp>(), OnAnyButtonClick));
}

}  // namespace

void BuildNavigation(MainScene& scene) {
  Panels& panels = scene.Add<Panels>();
  scene.Add<ContentsTabs>();

  // Has to be set before the loop, because AddTopButton puts its buttons under it.
  panels.UpButtons_parent = scene.frameCanvas.AddChild("TopButtons", Whole());
  for (const Tab& tab : Tabs(panels)) {
    Button& button = AsTab(tab.slot == kTop ? AddTopButton(panels, tab) : AddBarTab(scene, tab));
    const auto index = static_cast<std::size_t>(tab.panel);
    panels.BtnArr.at(index) = PlateOf(button);
    // Indexed by panel, so other builders reach the mark through TabOf without knowing where the
    // button stands.
    scene.tabs.at(index) = {button, RedMark(*button.face)};
  }

  Node& arrow = RoundButton(scene.frameCanvas, "icons/back", {Left(24, 112), Top(242, 112)},
                            BIND(panels, Panel_BackArrowBtn))
                    .node();
  arrow.SetActive(false);
  // Entered like a panel, so Panels receives the arrow with the others when FinishNavigation
  // copies the array.
  scene.Panel(BACK_ARROW) = arrow;
}

void FinishNavigation(MainScene& scene) {
  Panels& panels = scene.Get<Panels>();
  // If this is a copy of the handles, later changes to scene.panels do not reach Panels.
  panels.Panel_panels = scene.panels;
  BuildTutorialNotice(scene, panels);

  int topButtons = 0;
  for (const Tab& tab : Tabs(panels)) {
    Node& holder = *scene.TabOf(tab.panel).button->node().parent();
    holder.SetActive(static_cast<bool>(scene.Panel(tab.panel)));
    // Counts just the buttons that are shown, so a missing panel leaves no gap. The count starts
    // at 1 because column 0 belongs to the fold button: if TROPHY had no panel, SETTING would take
    // 1, QUEST 2 and DIA_MARKET 3.
    if (tab.slot == kTop && holder.activeSelf()) holder.place = TopPlace(++topButtons);
  }

  // Added to the frame canvas and not under UpButtons_parent, so it stays on screen when that
  // parent is hidden.
  Button& fold = RoundButton(scene.frameCanvas, "icons/arrow_right", TopPlace(0),
                             BIND(panels, UpButtons_OnOff));
  // The face's first child is the arrow picture, which Panels needs at hand; putting another child
  // in front of it would break this.
  panels.UpButtons_btnImage = fold.face->child(0);
  fold.node().SetActive(topButtons > 0);
}

}  // namespace featherfield
