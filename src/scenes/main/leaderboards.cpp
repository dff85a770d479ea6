/*
 * Builds the leaderboard dialog with the player's name and a row for each board, and leaves name
 * and scores blank for LeaderboardScreen to fill. Rows, icons and score texts all follow the order
 * of kLeaderboards.
 */
#include "online/account/gpgs_mng.h"
#include "scenes/main/main_scene.h"
#include "scenes/main/settings.h"
#include "shell/pop_up.h"

namespace featherfield {

void BuildLeaderboards(MainScene& scene) {
  constexpr float kRowPitch = 116;
  constexpr float kFirstRow = 76;
  // By leaderboard.
  constexpr std::array<const char*, kLeaderboards.size()> kIcons{
      "icons/star",    "icons/book",   "icons/merge_on",     "icons/clock",
      "icons/feather", "icons/mutant", "icons/gold_feather", "icons/diamond"};

  // Stops the build when another board would no longer fit. Eight rows need 76 + 8 * 116 = 1004.
  static_assert(kFirstRow + kRowPitch * kLeaderboards.size() <= kSettingsHeight);
  // Opened from the settings, which it covers exactly.
  const Frame dialog = Dialog(scene.popupCanvas, scene.Term("설정_순위표"), kSettingsHeight);
  // Lives on the dialog's node instead of the managers node, so it does not go through scene.Add
  // and has to be registered by hand.
  LeaderboardScreen& screen = dialog.node.Add<LeaderboardScreen>();
  scene.root.runtime().Instance<LeaderboardScreen>() = screen;
  // This dialog is not entered in scene.panels, so it is closed through its own PopUp and not
  // through Panels.
  CloseButton(dialog, BIND(*dialog.node.Get<PopUp>(), OnAnyButtonClick));
  screen.playerName = Label(dialog.body, "", Plain(38, kPlum), {Stretch(), Top(0, 60)});

  for (std::size_t i = 0; i < kLeaderboards.size(); ++i) {
    const float top = kFirstRow + kRowPitch * static_cast<float>(i);
    Node& row = Plate(dialog.body, kCard, {Stretch(), Top(top, 106)}).node();
    // A board added without an icon at the same position would get a null pointer, not a compile
    // error.
    Picture(row, kIcons[i], {Left(18, 72), Center(72)});
    Label(row, scene.Term("순위표_" + std::string(kLeaderboards[i])),
          Plain(33).Aligned(Align::kStart), {Stretch(106, 240), Stretch(10)});
    screen.scores[i] = Label(row, "", Plain(38, kDarkLeaf).Aligned(Align::kEnd).Unwrapped(),
                             {Right(26, 210), Stretch()});
  }
}

}  // namespace featherfield
