/*
 * Builds the framed surfaces of the kit: sheets, dialogs, shop rows and framed pictures. Sheet and
 * Dialog both go through AddFrame and differ in where the card and its body lie. The Frame they
 * return is what KeepShort, DialogButton and CloseButton work on afterwards. Small components then
 * keep a layout right while its node is shown, by reading the current sizes and states in every
 * Update.
 */
#include "scenes/kit/frames.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/camera.h"
#include "shell/pop_up.h"

namespace featherfield {
namespace {

constexpr float kTitleHeight = 112;
constexpr Span kPriceColumn = Right(20, 250);
constexpr Span kPriceHeight = Center(124);
constexpr Lettering kPriceLettering = Outlined(35);
constexpr Lettering kCoveredLettering = Plain(32, kPlum);

// The title banner is centred on the card's top edge, so 56 of its 112 lie inside the card. Bodies
// begin at kBodyTop, 82, which leaves 26 between the two.
Frame AddFrame(Node& canvas, std::string title, Skin skin, Place card, Place body) {
  Node& node = canvas.AddHiddenChild("Frame", Whole());
  Solid(node, kInk.WithAlpha(0.55f));
  Node& plate = Plate(node, skin, card).node();
  plate.name = "Card";
  Node& inside = plate.AddChild("Body", body);
  Node& banner = Plate(plate, kCoralButton, {Center(560), At(0, kTitleHeight)}).node();
  return {node, plate, inside,
          Label(banner, std::move(title), Outlined(52).Unwrapped(), {Stretch(24), Stretch(6, 18)})};
}

// The first action to come claims the back key, and later ones find onBack named and leave it
// alone. So the order in which a dialog's buttons are made decides which of them the key follows.
// A sheet has no PopUp, and nothing is bound for it.
void LeaveBy(const Frame& dialog, const Action& action) {
  auto* popup = dialog.node.Get<PopUp>();
  if (popup && action.call && popup->onBack.Name().empty()) popup->onBack.Add(action);
}

Text& PriceLabel(Node& parent, Place place) { return Label(parent, "", kPriceLettering, place); }

// Moves the price between the button, where it dips along, and the cover.
class CoveredPrice : public Component {
 public:
  CoveredPrice(Text& price, const Button& button) : price_(price), button_(button) {}

 private:
  // Sets the look at once when the row is shown, without waiting for the next Update.
  void OnEnable() override { Update(); }
  void Update() override {
    // Found by name among the nodes below, so AddShopRow must name its cover "Cover" and have
    // added it before this first runs.
    const bool covered = node().Find("Cover")->activeSelf();
    price_.node().place.x = covered ? Stretch(12) : Stretch(74, 10);
    const Lettering lettering = covered ? kCoveredLettering : kPriceLettering;
    price_.SetStyle(lettering.style);
    // The colour is written only when the cover comes or goes, so a tint that other code gives the
    // price in between stays. At the start nothing is written, as PriceLabel has already given the
    // uncovered colour.
    if (covered != wasCovered_) price_.color = lettering.color;
    wasCovered_ = covered;
    // The price is a sibling of the button and not a child of its face, so it has to copy the
    // face's movement.
    price_.node().position.y = button_.face->position.y;
  }

  // Both are below its own node.
  Text& price_;
  const Button& button_;
  bool wasCovered_ = false;
};

// Keeps the back arrow as far above the card's top edge as it is above a full sheet's.
class ArrowOnCard : public Component {
 public:
  // Remembers the arrow's place as the one for a full sheet, so the arrow must still be there when
  // KeepShort is called.
  ArrowOnCard(const Node& card, Node& arrow)
      : card_(card), arrow_(arrow), fullSheet_(arrow.place.y) {}

 private:
  void Update() override {
    const Span top = card_.place.y;
    // How far the card's top lies below a full sheet's. With the card from KeepShort this is the
    // canvas height less kShortestCanvas: a canvas 300 taller lowers the arrow by 300, and one of
    // just that height leaves it in place.
    const float lowered = top.startAnchor * node().Size().y + top.startOffset - kSheetTop;
    arrow_.place.y = {fullSheet_.startAnchor, fullSheet_.startOffset + lowered,
                      fullSheet_.endAnchor, fullSheet_.endOffset + lowered};
  }
  // Another sheet may already have taken the arrow over in this frame, but its own frames put
  // the arrow right again.
  void OnDisable() override { arrow_.place.y = fullSheet_; }

  const Node& card_;
  Node& arrow_;
  const Span fullSheet_;
};

// Sits on the list's node and gives every row the height it was made with plus an equal share of
// the extra canvas height. Hidden rows are not counted when the share is worked out, so it changes
// as rows are shown or hidden.
class ExtraHeightShared : public Component {
 private:
  void Update() override {
    ScrollList& list = *node().Get<ScrollList>();
    const auto& rows = list.content().children();
    // Nothing is recorded until the first Update that finds rows, so they may be added after
    // ShareOutExtraHeight is called.
    if (natural_.size() != rows.size()) {
      natural_.clear();
      for (const auto& row : rows) natural_.push_back(row->place.y.Length(0));
    }
    const auto shown =
        std::ranges::count_if(rows, [](const auto& row) { return row->activeSelf(); });
    // With no row shown the share would be a division by zero.
    if (shown == 0) return;
    const float extra = runtime().viewport().canvasSize.y - kShortestCanvas;
    // With 300 extra and 5 rows shown each gets 60, and a row made 206 high becomes 266.
    const float share = extra / static_cast<float>(shown);
    bool resized = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      Span& height = rows[i]->place.y;
      if (height.Length(0) == natural_[i] + share) continue;
      // Always starts from the natural height and not from the present one, or the share would be
      // added again in each frame. The row grows downwards over the next one until the list is
      // laid out again below.
      height.endOffset = height.startOffset + natural_[i] + share;
      resized = true;
    }
    if (resized) list.ScrollTo(list.offset());  // Lays the rows out anew.
  }

  std::vector<float> natural_;  // The heights that the rows were made with, at 9:16.
};

}  // namespace

Frame Sheet(Node& canvas, std::string title) {
  // The food button rises this far over the tab bar.
  constexpr float kFoodButtonRise = 66;
  // The card runs down behind the tab bar to the bottom of the canvas, so its body has to stop 186
  // + 66 = 252 above that edge.
  return AddFrame(canvas, std::move(title), kSheet, {Stretch(2), Stretch(kSheetTop, 0)},
                  {Stretch(28), Stretch(kBodyTop, kTabBarHeight + kFoodButtonRise)});
}

void KeepShort(const Frame& sheet, Node& backArrow) {
  // Measured from the bottom, so that extra canvas height opens above the card. On a canvas of
  // kShortestCanvas it is the same place that Sheet gave it.
  sheet.card.place.y = Bottom(0, kShortestCanvas - kSheetTop);
  sheet.node.Add<ArrowOnCard>(sheet.card, backArrow);
}

void ShareOutExtraHeight(ScrollList& rows) { rows.node().Add<ExtraHeightShared>(); }

Frame Dialog(Node& canvas, std::string title, float bodyHeight) {
  constexpr float kMargin = 40;
  // The card is made to fit the body: a bodyHeight of 600 gives 82 + 600 + 40 = 722, and the
  // insets of the body take the 82 and the 40 off again.
  const Frame dialog =
      AddFrame(canvas, std::move(title), kSheet, Centered(900, kBodyTop + bodyHeight + kMargin),
               {Stretch(kMargin), Stretch(kBodyTop, kMargin)});
  // LeaveBy looks for this component, so it has to be here before any button is added.
  dialog.node.Add<PopUp>(dialog.card);
  return dialog;
}

Button& DialogButton(const Frame& dialog, int index, int count, Skin skin, std::string text,
                     Action action) {
  // Compared as text, since comparing the two char pointers would compare addresses.
  if (index == 0 && std::string_view(skin.picture) == kCreamButton.picture) {
    // Takes its copy before the action is moved into the button below.
    LeaveBy(dialog, action);
  }
  return TextButton(dialog.body, skin, std::move(text),
                    {count == 1 ? Center(440) : Cell(index, count, 24), Bottom(0, 124)},
                    std::move(action));
}

Button& CloseButton(const Frame& dialog, Action action) {
  LeaveBy(dialog, action);
  return RoundButton(dialog.card, "icons/close", {Right(-24, kButtonSize), Top(-36, kButtonSize)},
                     std::move(action));
}

PriceButton AddPriceButton(Node& parent, std::string currencyIcon, Place place, Action action) {
  Button& button = PushButton(parent, kLeafButton, place, std::move(action));
  // The icon takes 14 to 74 from the left, and the price begins at 74.
  Picture(*button.face, std::move(currencyIcon), {Left(14, 60), Center(60, -6)});
  return {button, PriceLabel(*button.face, {Stretch(74, 10), Stretch(6, 18)})};
}

ShopRow AddShopRow(ScrollList& list, std::string picture, std::string currencyIcon, Action buy) {
  Node& row = list.AddRow("Row", 206);
  Plate(row, kCard);
  Node& tile = Plate(row, kTile, {Left(20, 166), Center(166)}).node();
  Image& image = Picture(tile, std::move(picture), {Stretch(20), Stretch(10, 34)});
  Text& level = Label(tile, "", Outlined(28), {Stretch(4), Bottom(2, 40)});
  // Keeps clear of both sides: the tile ends at 20 + 166 = 186, leaving 20, and the price column
  // takes 20 + 250 = 270 from the right, leaving 12.
  Text& text = Label(row, "", Plain(30).Aligned(Align::kStart), {Stretch(206, 282), Stretch(12)});

  // The button, its cover and the price are siblings in this slot, added from back to front. That
  // order lets the cover hide the button while the price stays on top of it.
  Node& slot = row.AddChild("Buy", {kPriceColumn, kPriceHeight});
  Button& button = PushButton(slot, kLeafButton, Whole(), std::move(buy));
  Picture(*button.face, std::move(currencyIcon), {Left(14, 60), Center(60, -6)});
  Node& cover = Plate(slot, kGreyButton).node();
  cover.name = "Cover";
  cover.SetActive(false);
  Text& price = PriceLabel(slot, {Stretch(), Stretch(6, 18)});
  slot.Add<CoveredPrice>(price, button);
  return {row, image, level, text, button, price, cover};
}

Image& Thumbnail(Node& parent, std::string background, Place place) {
  constexpr float kLandmarks = 0.22f;
  Node& node = parent.AddChild("Thumbnail", place);
  Image& image = Picture(node, std::move(background), Whole(4));
  image.fit = Image::Fit::kCover;
  image.focus.y = kLandmarks;
  // Added after the picture so that the frame's rim lies over the picture's edges.
  Plate(node, {"ui/picture_frame", 16});
  return image;
}

Image& DovePortrait(Node& parent, std::string picture, Place place) {
  // Both spans are 1.2 times the place, so the proportions stay. In a place 200 wide the picture
  // is 240 wide and sticks out by 20 on each side.
  constexpr Span kWidth{-0.1f, 0, 1.1f, 0};
  constexpr Span kHeight{-0.03f, 0, 1.17f, 0};  // Lower: the picture is empty under the feet.
  Image& portrait =
      Picture(parent.AddChild("Portrait", place), std::move(picture), {kWidth, kHeight});
  portrait.node().takesPointer = false;  // Its empty rim must not widen what it stands on.
  return portrait;
}

}  // namespace featherfield
