/*
 * Lays out a goal's row and returns the handles its owner needs to keep it current. Title, count
 * and reward start blank, and the button has no action until the caller binds one.
 */
#include "scenes/main/goal_row.h"

#include <utility>

namespace featherfield {

GoalCard BuildGoalRow(Node& row, std::string picture, Color barColor) {
  constexpr Span kMiddle = Stretch(144, 236);
  constexpr Place kButton{Right(16, 204), Center(kButtonSize)};
  constexpr Place kDiamond{Left(20, 60), Center(60, -6)};

  Plate(row, kCard);
  Picture(Plate(row, kTile, {Left(16, 108), Center(108)}).node(), std::move(picture), Whole(10));

  GoalCard card;
  card.title =
      Label(row, "", Plain(34).Aligned(Align::kStart).Unwrapped(), {kMiddle, Center(52, -25)});
  card.bar = Bar(row, barColor, {kMiddle, Center(42, 27)});
  // Shares the bar's rectangle and is added after it, so the number reads on top of the bar.
  card.count = Label(row, "", Outlined(26).Unwrapped(), {kMiddle, Center(42, 27)});

  card.button = PushButton(row, kLeafButton, kButton, {});
  Node& face = *card.button->face;
  // Added before the diamond and the reward, so it greys the button but leaves both of them
  // visible.
  card.cover = Plate(face, kGreyButton).node();
  // What shows of the diamond where it is not filled.
  Picture(face, "icons/diamond", kDiamond).color = kWhite.WithAlpha(0.4f);
  card.diamond = Picture(face, "icons/diamond", kDiamond);
  card.reward = Label(face, "", Outlined(38).Unwrapped(), {Stretch(82, 14), Stretch(6, 18)});

  // A child of the row rather than of the button, so it can show in the button's place when the
  // button is hidden.
  card.tick = row.AddHiddenChild("Tick", kButton);
  Picture(*card.tick, "icons/check", Whole(10));
  return card;
}

}  // namespace featherfield
