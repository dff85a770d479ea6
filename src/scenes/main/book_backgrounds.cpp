/*
 * Builds the book's background page, the full collection screen and the dialogs that open from
 * them. GroupBackgrounds supplies the groups once, and both lists are filled from that same
 * result: FillBookPage with small tiles five to a line, FillCollection with larger named ones two
 * to a line. AddTile makes the tile for both, and its lock and season badges are handed to the
 * owning manager, which keeps them up to date. The manager components must be added before their
 * lists are filled, since the tiles bind their presses to them.
 */
#include "progression/backgrounds/collect_background_manager.h"
#include "progression/backgrounds/dogam_background_manager.h"
#include "scenes/kit/picture_queue.h"
#include "scenes/main/book.h"
#include "shell/panels.h"

namespace featherfield {
namespace {

using Groups = std::vector<BackgroundGroup>;

constexpr float kHeadingHeight = 124;
constexpr float kMargin = 22;

// Both season badges take the same place at the foot of the tile, so a tile can show one at a time
// without overlap.
Node& AddUseBadge(Node& face, Skin skin, std::string_view term) {
  Node& badge = Plate(face, skin, {Center(160), Bottom(8, 58)}).node();
  Label(badge, Term(face, term), Plain(25).Unwrapped(), {Stretch(10), Stretch(2, 10)});
  return badge;
}

// References to the parts of a tile that its list still has to register: the button and badges
// with the manager, the picture with the queue.
struct BackgroundTile {
  Button& button;
  Image& picture;
  BackgroundBadges badges;
};

// The lock is a dark sheet over the picture, inset by 4. It is made for every tile, owned or not,
// and so are the badges.
BackgroundTile AddTile(Node& parent, const BackgroundData& background, Place place, Action press) {
  Button& button = PushButton(parent, {"ui/tile", 16}, place, std::move(press));
  Node& face = *button.face;
  Image& picture = Thumbnail(face, background.Picture(), Whole());
  Node& lock = Solid(face, kInk.WithAlpha(0.55f), Whole(4)).node();
  Picture(lock, "icons/lock", Centered(72, 72));
  return {button,
          picture,
          {lock, AddUseBadge(face, kSunButton, "도감_시즌1"),
           AddUseBadge(face, kAquaButton, "도감_시즌2")}};
}

void AddHeading(Node& card, const BackgroundGroup& group, Place place) {
  Node& heading = card.AddChild("Heading", place);
  Label(heading, group.name, Plain(38).Aligned(Align::kStart).Unwrapped(),
        {Stretch(), Top(14, 52)});
  Label(heading, group.explanation, Plain(28, kPlum).Aligned(Align::kStart, Align::kStart),
        {Stretch(), Stretch(70, 4)});
}

// A group's card, with room under its heading for that many lines of tiles.
Node& AddGroupCard(ScrollList& list, float headingHeight, int lines, float lineHeight) {
  Node& card = list.AddRow("Group", headingHeight + static_cast<float>(lines) * lineHeight + 8);
  Plate(card, kCard);
  return card;
}

// Rounds up, so that a line begun counts as a whole one: with 5 to a line, 5 members give 9 / 5 =
// 1 line, 6 give 10 / 5 = 2, and an empty group gives 0. The size is cast first to keep the sum
// signed.
int LinesOf(const BackgroundGroup& group, int perLine) {
  return (static_cast<int>(group.members.size()) + perLine - 1) / perLine;
}

Place TilePlace(int index, int perLine, float top, float lineHeight, float tileHeight) {
  const int line = index / perLine;
  return {Cell(index % perLine, perLine, 14),
          Top(top + static_cast<float>(line) * lineHeight, tileHeight)};
}

void FillBookPage(DogamBackground_Manager& tab, const Groups& groups) {
  constexpr int kPerLine = 5;
  constexpr float kTileHeight = 184;
  // The tile's height plus 14, the same gap that TilePlace leaves between columns. In the
  // collection the line of 250 leaves 12 under a cell of 190 + 48.
  constexpr float kLineHeight = 198;
  ScrollList& list = List(tab.node(), kListUnderButtons);
  PictureQueue& pictures = QueuePictures(list, 1);
  for (const BackgroundGroup& group : groups) {
    // A pair leaves room for its heading beside it.
    const bool isPair = group.members.size() <= 2;
    // With the heading at its side, a pair's tiles start at the margin and its card is 22 + 198 +
    // 8 = 228 high. A group of six needs 124 + 2 * 198 + 8 = 528. A single member is laid out as a
    // pair too.
    const float top = isPair ? kMargin : kHeadingHeight;
    Node& card = AddGroupCard(list, top, LinesOf(group, kPerLine), kLineHeight);
    AddHeading(card, group,
               isPair ? Place{Stretch(434, kMargin), Stretch(36, 12)}
                      : Place{Stretch(kMargin + 6), Top(0, kHeadingHeight)});
    Node& tiles = card.AddChild("Tiles", {Stretch(kMargin), Stretch()});
    int index = 0;
    for (const BackgroundData* background : group.members) {
      const std::string& name = background->Basic_sprite;
      const BackgroundTile tile =
          AddTile(tiles, *background, TilePlace(index++, kPerLine, top, kLineHeight, kTileHeight),
                  BIND(tab, Basic_Click, name));
      // The name is what the press passes to Basic_Click, so the manager can find the same entry
      // again by it.
      tab.Basic_btns.push_back({name, tile.button, tile.badges});
      // Pictures are queued under the card, because the card is the list's row; the tiles are only
      // parts of it.
      pictures.Add(card, tile.picture);
    }
  }
}

void FillCollection(Node& body, CollectBackGroundManager& collection, const Groups& groups) {
  constexpr int kPerLine = 2;
  constexpr float kTileHeight = 190;
  constexpr float kLineHeight = 250;
  ScrollList& list = List(body, Whole());
  // The list is kept unseen while its dialog grows, because so many pictures and texts are costly
  // to redraw at each size.
  ShowOnceOpen(list.node());
  PictureQueue& pictures = QueuePictures(list, 1);
  for (const BackgroundGroup& group : groups) {
    Node& card = AddGroupCard(list, kHeadingHeight, LinesOf(group, kPerLine), kLineHeight);
    AddHeading(card, group, {Stretch(kMargin + 6), Top(0, kHeadingHeight)});
    Node& tiles = card.AddChild("Tiles", {Stretch(kMargin), Stretch()});
    int index = 0;
    for (const BackgroundData* background : group.members) {
      Node& cell = tiles.AddChild(
          "Cell", TilePlace(index++, kPerLine, kHeadingHeight, kLineHeight, kTileHeight + 48));
      const BackgroundTile tile =
          AddTile(cell, *background, {Stretch(), Top(0, kTileHeight)},
                  BIND(collection, PopUpOpen_ChoseBackGround, background->Basic_sprite));
      Label(cell, background->Basic_name, Plain(29).Unwrapped(), {Stretch(), Bottom(0, 44)});
      // The cell is given the pointer taken from the group. The groups themselves are local to
      // BuildBookBackgrounds, but the BackgroundData behind them has to live as long as the
      // screen.
      collection.cells.push_back({background, group.name, tile.badges});
      pictures.Add(card, tile.picture);
    }
  }
}

Node& AddFieldChoice(Node& parent, Action first, Action second) {
  Node& row = parent.AddChild("Fields", {Stretch(), Bottom(0, 124)});
  TextButton(row, kSunButton, Term(row, "시즌 1에 적용"), {Cell(0, 2, 24), Stretch()},
             std::move(first));
  TextButton(row, kAquaButton, Term(row, "시즌 2에 적용"), {Cell(1, 2, 24), Stretch()},
             std::move(second));
  return row;
}

void BuildFieldChoicePopup(MainScene& scene, DogamBackground_Manager& tab) {
  const Frame dialog = scene.AddPopup(PANEL_NAME::POP_UP__BACKGROUND_SELECT, "도감_배경", 290);
  // The panel is named twice, as an enumerator above and as text here. Rename both together, or
  // the button will no longer close this popup.
  CloseButton(dialog, BIND(scene.Get<Panels>(), Panel_CloseBtn, "POP_UP__BACKGROUND_SELECT"));
  Label(dialog.body, scene.Term("어느 들판에 적용할까요?"), Plain(38), {Stretch(), Top(0, 150)});
  AddFieldChoice(dialog.body, BIND(tab, Basic_ApplySeason1), BIND(tab, Basic_ApplySeason2));
}

// Made with Dialog and not AddPopup, so it has no PANEL_NAME: the collection holds its node and
// opens and closes it directly.
void BuildDetailsPopup(MainScene& scene, CollectBackGroundManager& collection) {
  const Frame dialog = Dialog(scene.popupCanvas, "", 800);
  CloseButton(dialog, BIND(collection, PopUpOff));
  collection.PopUp_ChoseBackGround = dialog.node;
  collection.Txt_BackName = dialog.title;

  Node& body = dialog.body;
  collection.Img_BackName = Thumbnail(body, "", {Stretch(), Top(0, 420)});
  Node& facts = Plate(body, kCard, {Stretch(), Top(438, 216)}).node();
  Node& lines = facts.AddChild("Lines", {Stretch(24), Stretch(18)});
  collection.Txt_Synergy = Label(lines, "", Plain(33), {Stretch(), Cell(0, 3)});
  collection.Txt_HaveEffect = Label(lines, "", Plain(33, kDarkLeaf), {Stretch(), Cell(1, 3)});
  collection.Txt_HowGet = Label(lines, "", Plain(33, kPlum).Unwrapped(), {Stretch(), Cell(2, 3)});

  // The notice for a missing background and the buttons for an owned one share the foot. Inside
  // HaveThis, the single button and the pair for both seasons overlap in the same way, so one of
  // each is to be shown.
  constexpr Place kFoot{Stretch(), Bottom(0, 124)};
  collection.PopUpObj_NoHave =
      Label(body, scene.Term("아직 없는 배경이에요"), Plain(38, kPlum), kFoot).node();
  Node& owned = body.AddChild("HaveThis", kFoot);
  collection.PopUpObj_HaveThis = owned;
  // Kept in a variable because two buttons use it: the single one and the first of the pair both
  // apply to season 1.
  const Action first = BIND(collection, ChoseSeasonBackGround, true);
  collection.PopUpObj_OnlySeason1 =
      TextButton(owned, kSunButton, scene.Term("적용하기"), {Center(440), Stretch()}, first).node();
  collection.PopUpObj_OpenSeason2 =
      AddFieldChoice(owned, first, BIND(collection, ChoseSeasonBackGround, false));
}

}  // namespace

void BuildBookBackgrounds(MainScene& scene, Node& page) {
  const Groups groups = GroupBackgrounds(page.runtime());
  DogamBackground_Manager& tab = page.Add<DogamBackground_Manager>();
  FillBookPage(tab, groups);
  BuildFieldChoicePopup(scene, tab);

  const Frame screen = Dialog(scene.popupCanvas, scene.Term("배경 컬렉션"), 1300);
  CollectBackGroundManager& collection = screen.node.Add<CollectBackGroundManager>();
  // Registers the screen's manager as the runtime's instance, for code that looks it up by type.
  page.runtime().Instance<CollectBackGroundManager>() = collection;
  collection.bookPage = tab;
  CloseButton(screen, BIND(collection, CloseCollection));
  FillCollection(screen.body, collection, groups);
  // Comes after the collection screen on the same canvas, so that the details lie over it.
  BuildDetailsPopup(scene, collection);
  AddPageButton(page.AddChild("Buttons", kPageButtons), Center(620), "icons/picture", "배경 컬렉션",
                BIND(collection, OpenCollection));
}

}  // namespace featherfield
