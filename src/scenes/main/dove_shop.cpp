/*
 * Builds the dove shop, with a row for every dove number, a hint row after them and a popup for
 * doves not yet found. The rows start hidden and are handed to DoveBuy, which holds their texts
 * and prices and receives the purchases. DoveBuy and the panel's NewDoveBuy refer to each other,
 * so both are created and linked before the rows are built.
 */
#include "core/tables/dove_data.h"
#include "scenes/main/main_scene.h"
#include "shop/dove_buy.h"

namespace featherfield {
namespace {

constexpr float kRowHeight = 184;
constexpr Place kTilePlace{Left(18, 148), Center(148)};
constexpr float kTextLeft = 184;
constexpr Lettering kRowLettering = Plain(30).Aligned(Align::kStart).Unwrapped();

// Binds the dove's number into both purchases, one paid in feathers and one in diamonds.
DoveBuy::Row AddDoveRow(ScrollList& list, DoveBuy& shop, int number) {
  Node& row = list.AddRow(DoveName(number), kRowHeight);
  row.SetActive(false);
  Plate(row, kCard);
  Node& tile = Plate(row, kTile, kTilePlace).node();
  DovePortrait(tile, DovePicture(number), {Center(118), Top(2, 118)});
  Label(tile, "Lv." + std::to_string(number), Outlined(28), {Stretch(4), Bottom(2, 40)});
  // Measured from the right edge, the diamond button covers 18 to 186 and the feather button 194
  // to 434; the text stops at 446. Widening one means moving the others.
  return {row, Label(row, "", kRowLettering, {Stretch(kTextLeft, 446), Stretch(12)}),
          AddPriceButton(row, "icons/feather", {Right(194, 240), Center(124)},
                         BIND(shop, DoveCreate, number))
              .price,
          AddPriceButton(row, "icons/diamond", {Right(18, 168), Center(124)},
                         BIND(shop, DoveCreateDia, number))
              .price};
}

// Added after the doves, which puts it at the end of the list; its text is left for the shop to
// fill.
void AddHintRow(ScrollList& list, DoveBuy& shop) {
  Node& row = list.AddRow("Hint", kRowHeight);
  Plate(row, kCard).node().opacity = 0.55f;
  Picture(Plate(row, kTile, kTilePlace).node(), "icons/lock", Whole(26));
  shop.hintRow = row;
  shop.hintText = Label(row, "", kRowLettering, {Stretch(kTextLeft, 20), Stretch(12)});
}

void BuildNotFoundPopup(MainScene& scene, NewDoveBuy& panel) {
  const Frame popup = Dialog(scene.popupCanvas, scene.Term("아직 못 만난 둘기"), 480);
  panel.PopUpNoPickUp = popup.node;
  Bob(Picture(popup.body, "icons/question", {Center(150), Top(10, 150)}).node(), 10, 1.6f);
  Label(popup.body, scene.Term("먹이를 주거나 합쳐서 이 둘기를 먼저 발견해 주세요."), Plain(38),
        {Stretch(), Top(184, 150)});
  // OK and the close button share one handler, so both ways out do the same.
  DialogButton(popup, 0, 1, kLeafButton, scene.Term("확인"), BIND(panel, NoPickUpOff));
  CloseButton(popup, BIND(panel, NoPickUpOff));
}

}  // namespace

void BuildDoveShop(MainScene& scene) {
  DoveBuy& shop = scene.Add<DoveBuy>();
  scene.hub.DB = shop;
  const Frame frame = scene.AddPanel(PANEL_NAME::DOVE_BUY, "둘기 상점");
  NewDoveBuy& panel = frame.node.Add<NewDoveBuy>();
  panel.DB = shop;
  shop.NDB = panel;

  ScrollList& list = List(frame.body, Whole());
  // Rows are pushed in order of number, so dove n is at index n - 1 of dove_Panel.
  for (int number = 1; number <= MAX_DOVE_COUNT; ++number) {
    shop.dove_Panel.push_back(AddDoveRow(list, shop, number));
  }
  AddHintRow(list, shop);
  BuildNotFoundPopup(scene, panel);
}

}  // namespace featherfield
