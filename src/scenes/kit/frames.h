#pragma once

#include <string>

#include "core/shop_card.h"
#include "scenes/kit/kit.h"

// The larger shapes of the kit: what panels, popups and shop rows stand in.

namespace featherfield {

inline constexpr float kTabBarHeight = 186;
// A sheet begins below the counters and the buttons under them.
inline constexpr float kSheetTop = 298;
// A card's body begins below its title, which hangs half over the card's top edge.
inline constexpr float kBodyTop = 82;

// Both begin hidden, dim what is behind them and keep the pointer from it.
struct Frame {
  Node& node;  // Show and hide this.
  Node& card;
  Node& body;  // The room inside the card.
  Text& title;
};

// A panel that fills the screen between the counters and the tab bar.
Frame Sheet(Node& canvas, std::string title);
// For a sheet whose rows are few: on a screen taller than 9:16 it keeps its 9:16 height and rises
// from the tab bar, so that it ends with its rows and not with a bare lower half. The back arrow
// on its corner comes down with it.
void KeepShort(const Frame& sheet, Node& backArrow);
// For a sheet whose rows just fill it at 9:16: on a taller screen the rows share out the extra
// height, so that the sheet reaches as high as the others and still ends with its rows.
void ShareOutExtraHeight(ScrollList& rows);
// A popup in the middle of the screen, with a body of that height and about 820 wide. It grows
// when shown. Its cross, or a cream first button, is its way out, which the back key takes too.
Frame Dialog(Node& canvas, std::string title, float bodyHeight);

// One of `count` buttons along the bottom of a dialog's body.
Button& DialogButton(const Frame& dialog, int index, int count, Skin skin, std::string text,
                     Action action);
// The cross on a dialog's corner.
Button& CloseButton(const Frame& dialog, Action action);

// A green button with a currency's icon and a price.
struct PriceButton {
  Button& button;
  Text& price;
};
PriceButton AddPriceButton(Node& parent, std::string currencyIcon, Place place, Action action);

// A row of a shop: a picture with its level, a description, and a price button under a cover.
struct ShopRow {
  Node& node;
  Image& picture;
  Text& level;
  Text& text;  // Written with ShopText.
  Button& button;
  Text& price;  // Stays readable over the cover, where it says that the top is reached.
  Node& cover;  // Hidden at first.

  operator ShopCard() const { return {picture, level, text, price, cover}; }
};
ShopRow AddShopRow(ScrollList& list, std::string picture, std::string currencyIcon, Action buy);

// A background's landmarks in a frame, filling a `place` that is about twice as wide as high.
Image& Thumbnail(Node& parent, std::string background, Place place);

// A dove's picture has room around it for grand costumes. This one fills `place` with the dove.
Image& DovePortrait(Node& parent, std::string picture, Place place);

}  // namespace featherfield
