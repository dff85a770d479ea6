/*
 * Builds the gift panel as a grid of cards, one for each gift, and gives Gifts the handles it
 * works with. A card's position in GiftBTN_btns is the same number that its button passes to
 * GiftBTN, so the two must stay in step.
 */
#include "shell/gifts.h"

#include "scenes/main/settings.h"

namespace featherfield {
namespace {

Gifts::Card AddGiftCard(MainScene& scene, Node& grid, int gift) {
  constexpr float kGap = 16;
  // The last gift gets the bigger picture, the sun-coloured number and the coral button.
  const bool isGrand = gift == SETTING_GIFT_COUNT - 1;
  // Cards fill two columns row by row: gift 3 goes to column 1, row 1. Three rows give room for
  // six cards.
  Node& card = Plate(grid, kCard, {Cell(gift % 2, 2, kGap), Cell(gift / 2, 3, kGap)}).node();

  Node& tile = Plate(card, kTile, {Stretch(20), Stretch(20, 148)}).node();
  const float size = isGrand ? 190 : 150;
  Picture(tile, "icons/gift", {At(0.27f, size), Center(size)});
  Node& diamond = Picture(tile, "icons/diamond", {At(0.73f, 84), Center(84, -36)}).node();
  Label(tile, std::to_string(kGiftDiamonds[gift]), Outlined(50, isGrand ? kSun : kWhite),
        {At(0.73f, 200), Center(70, 46)});

  constexpr Place kButton{Stretch(20), Bottom(20, 114)};
  TextButton(card, isGrand ? kCoralButton : kLeafButton, scene.Term("선물 열기"), kButton,
             BIND(scene.Get<Gifts>(), GiftBTN, gift));
  // It has the button's exact place and is added after it, so while active it hides the button.
  Node& cover = Plate(card, kGreyButton, kButton).node();
  Picture(cover, "icons/check", {Left(26, 60), Center(60, -6)});
  Label(cover, scene.Term("받은 선물"), Plain(36, kPlum), {Stretch(90), Stretch(6, 18)});
  return {diamond, cover};
}

}  // namespace

void BuildGifts(MainScene& scene, Node& mark) {
  Gifts& gifts = scene.Add<Gifts>();
  // The settings tab's mark exists once BuildNavigation has filled scene.tabs, so this has to run
  // after it.
  gifts.giftMark = {mark, scene.TabOf(PANEL_NAME::SETTING).mark};

  const Frame panel = scene.AddPanel(PANEL_NAME::GIFT, "선물함");
  Label(panel.body, scene.Term("함께해 줘서 고마워요!"), Plain(36), {Stretch(), Top(0, 80)});
  Node& grid = panel.body.AddChild("Gifts", {Stretch(), Stretch(94, 10)});
  for (int gift = 0; gift < SETTING_GIFT_COUNT; ++gift) {
    gifts.GiftBTN_btns[gift] = AddGiftCard(scene, grid, gift);
  }
}

}  // namespace featherfield
