/*
 * Builds the book: four tabs of pages, the dialog that explains mutants, and the popups that
 * belong to it. AddTab registers a tab with MutantDove and makes its hidden page; FillPage then
 * gives a dove page its DogamManager and one DogamButton per entry. The background page is filled
 * by BuildBookBackgrounds instead. Entries, managers and tabs are tied together by references set
 * here, which their components use afterwards.
 */
#include "scenes/main/book.h"

#include "core/tables/dove_data.h"
#include "progression/book/mutant_dove.h"
#include "progression/book/mutant_popup.h"
#include "progression/book/new_dove_popup.h"
#include "scenes/kit/picture_queue.h"
#include "shell/panels.h"

namespace featherfield {
namespace {

constexpr int kTabCount = 4;
constexpr int kColumns = 3;
constexpr int kDovesPerFrame = 2;

class LateEntrance : public Component {
 public:
  explicit LateEntrance(float fadeSeconds) : fadeSeconds_(fadeSeconds) {}

 private:
  // Runs again whenever the node is enabled. Tweens left from the last opening are stopped first,
  // since an unfinished fade would otherwise go on raising the opacity that is set to 0 here. With
  // fadeSeconds_ at 0 the node appears at once after the wait.
  void OnEnable() override {
    constexpr float kGrownSeconds = 0.28f;
    node().KillTweens();
    node().opacity = 0;
    node().Animate().Wait(kGrownSeconds).FadeTo(1, fadeSeconds_);
  }

  float fadeSeconds_;
};

// The claim button is a child of the cell and not of the card's face, so it has its own press,
// separate from the card's. It starts inactive until the entry has a reward to offer.
DogamReward AddReward(Node& cell, DogamButton& entry) {
  Button& button =
      PushButton(cell, kSunButton, {Right(0, 116), Top(0, 120)}, BIND(entry, Basic_ClaimReward));
  button.node().SetActive(false);
  return {button, Picture(*button.face, "icons/diamond", {Center(60), Top(10, 60)}),
          Label(*button.face, "", Plain(28).Unwrapped(), {Stretch(10), Bottom(16, 38)})};
}

DogamButton& AddEntry(Node& cell) {
  constexpr Place kDove{Center(226), Center(226, 6)};
  DogamButton& entry = cell.Add<DogamButton>();
  entry.button = PushButton(cell, kCard, Whole(), BIND(entry, Basic_OnClick));
  Node& face = *entry.button->face;
  Node& tile = Plate(face, kTile, {Stretch(16), Top(16, 258)}).node();
  entry.Basic_doveSprite = DovePortrait(tile, "", kDove);
  entry.Basic_doveName = Label(face, "", Plain(30), {Stretch(14), Stretch(278, 10)});

  // The plainest dove's shape for all of them, which gives no costume away.
  Image& silhouette = DovePortrait(tile, DovePicture(1), kDove);
  silhouette.color = kBlack.WithAlpha(0.14f);
  entry.silhouette = silhouette.node();
  entry.Basic_dogamRewards = AddReward(cell, entry);
  return entry;
}

// The tab's index is the number of tabs before it, so the order of the calls is the order on the
// screen, and PanelChange gets the same index. The reference returned points into Dogam_datas:
// finish with it before the next AddTab, as adding an element may move the others.
MutantDove_DogamData& AddTab(const Frame& panel, MutantDove& book, std::string_view term) {
  const int index = static_cast<int>(book.Dogam_datas.size());
  Button& tab = AsTab(TextButton(panel.body, kCreamButton, Term(panel.node, term),
                                 {Cell(index, kTabCount, 10), Top(0, kButtonSize)},
                                 BIND(book, PanelChange, index)));
  Node& page = panel.body.AddHiddenChild("Page", {Stretch(), Stretch(kButtonSize + 20, 0)});
  book.Dogam_datas.push_back({PlateOf(tab), page, {}, RedMark(*tab.face)});
  return book.Dogam_datas.back();
}

// Links both ways: the tab gets its manager, the manager gets the tab's red mark and its buttons,
// and each button gets its page. It returns the page's node, which stays valid when Dogam_datas
// grows, unlike the tab itself.
Node& FillPage(MainScene& scene, MutantDove_DogamData& tab, DogamManager::SEASON season,
               bool isMutant) {
  DogamManager& page = scene.managers.Add<DogamManager>(season, isMutant);
  tab.Basic_manager = page;
  page.Basic_mark = tab.Basic_mark;
  ScrollList& list = List(*tab.Basic_panel, isMutant ? kListUnderButtons : Whole(), kColumns);
  PictureQueue& pictures = QueuePictures(list, kDovesPerFrame);
  for (int i = 0; i < page.EntryCount(); ++i) {
    // Rows are laid out in kColumns columns, so this is one cell of the grid and not a full line.
    Node& cell = list.AddRow("Entry", 366);
    DogamButton& entry = AddEntry(cell);
    entry.page = page;
    page.Basic_btns.emplace_back(entry);
    pictures.Add(cell, *entry.Basic_doveSprite);
  }
  return *tab.Basic_panel;
}

void BuildAbilityPanel(MainScene& scene, MutantDove& book) {
  const Frame dialog = Dialog(scene.popupCanvas, scene.Term("변종이란?"), 780);
  book.abilityPanel = dialog.node;
  constexpr int kShownDove = 1;
  Node& tile = Plate(dialog.body, kTile, {Stretch(), Top(0, 270)}).node();
  DovePortrait(tile, DovePicture(kShownDove), {Center(220, -200), Center(220)});
  Picture(tile, "icons/arrow_right", Centered(90, 90));
  DovePortrait(tile, DovePicture(kShownDove, DovePose::kStanding, true),
               {Center(220, 200), Center(220)});
  Label(dialog.body, scene.Term("변종안내"), Plain(35), {Stretch(), Stretch(284, 138)});
  DialogButton(dialog, 0, 1, kCreamButton, scene.Term("알겠어요"),
               BIND(book, AbilityPanelActiveFalse));
}

}  // namespace

void ShowOnceOpen(Node& node, float fadeSeconds) { node.Add<LateEntrance>(fadeSeconds); }

void AddPageButton(Node& row, Span column, std::string icon, std::string_view term, Action action) {
  Button& button =
      TextButton(row, kAquaButton, Term(row, term), {column, Stretch()}, std::move(action));
  // The caption is moved to start 90 from the left, clear of the icon, which covers 24 to 88.
  LabelOf(button).node().place.x = Stretch(90, 30);
  Picture(*button.face, std::move(icon), {Left(24, 64), Center(64, -6)});
}

void BuildBook(MainScene& scene) {
  scene.hub.book = scene.Add<NewDovePopup>();
  scene.hub.MD = scene.Add<MutantPopup>();
  MutantDove& book = scene.Add<MutantDove>();
  const Frame panel = scene.AddPanel(PANEL_NAME::DOGAM, "탭_도감");
  book.dogamPanel = panel.node;
  book.Dogam_topMark = scene.TabOf(PANEL_NAME::DOGAM).mark;

  FillPage(scene, AddTab(panel, book, "도감_시즌1"), DogamManager::SEASON1, false);
  // The node is kept because the row of page buttons is added to it further down, after more tabs
  // have been made.
  Node& mutants = FillPage(scene, AddTab(panel, book, "도감_변종"), DogamManager::SEASON1, true);
  FillPage(scene, AddTab(panel, book, "도감_시즌2"), DogamManager::SEASON2, false);
  // This tab skips FillPage, so its Basic_manager stays empty. Code that goes through Dogam_datas
  // has to allow for that.
  BuildBookBackgrounds(scene, *AddTab(panel, book, "도감_배경").Basic_panel);

  Node& buttons = mutants.AddChild("Buttons", kPageButtons);
  AddPageButton(buttons, Cell(0, 2, 14), "icons/question", "변종이란?", BIND(book, AbilityPanel));
  AddPageButton(buttons, Cell(1, 2, 14), "icons/mutant", "능력 모아보기",
                BIND(scene.Get<Panels>(), MutantSummaryAcativePanel));
  BuildAbilityPanel(scene, book);
  BuildMutantSummary(scene);
  BuildDiscoveryPopups(scene);
}

}  // namespace featherfield
