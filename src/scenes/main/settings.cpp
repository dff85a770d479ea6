/*
 * Builds the settings panel: four switches at the top, a grid of doors to other panels below them,
 * then two links, and the account id between two game icons on the last line. The buttons are
 * bound straight to their handlers in Setting, SoundManager, Panels and others, which are looked
 * up during the build. Setting also receives handles to the parts it has to repaint or open later.
 * The gifts' button is passed back from AddDoors because BuildGifts needs a red mark on it.
 */
#include "scenes/main/settings.h"

#include "core/app/game_manager.h"
#include "shell/exit_popups.h"
#include "shell/panels.h"
#include "shell/setting.h"

namespace featherfield {
namespace {

constexpr float kGap = 18;

// What a button shows and does. `term` is a key for the table of words, not the words themselves,
// and both strings are literals that are not owned here.
struct Entry {
  const char* icon;
  const char* term;
  Action press;
};

// A wide button with an icon at its left. Answers it with the room for words still empty.
Button& AddWideButton(Node& parent, Skin skin, Place place, const Entry& entry) {
  Button& button = PushButton(parent, skin, place, entry.press);
  Picture(*button.face, entry.icon, {Left(22, 80), Center(80, -6)});
  return button;
}

Setting::Switch AddSwitch(Node& body, int index, const Entry& entry, const Action& repaint = {}) {
  constexpr float kHeight = 150;
  const int line = index / 2;
  const Place place{Cell(index % 2, 2, kGap),
                    Top(10 + (kHeight + kGap) * static_cast<float>(line), kHeight)};
  Button& button = AddWideButton(body, kWhiteButton, place, entry);
  // An Action left at its default has no call and is skipped. Otherwise it joins the entry's own
  // press on the same button, so one tap does both.
  if (repaint.call) button.onClick.Add(repaint);
  PlateOf(button).color = kLeaf;
  Label(*button.face, Term(body, entry.term), Outlined(35).Unwrapped(),
        {Stretch(110, 16), Top(18, 52)});
  Node& pill = Plate(*button.face, {"ui/bar_track", 15}, {Stretch(122, 28), Top(76, 44)}).node();
  return {PlateOf(button),
          Label(pill, "", Plain(28, kWhite).Unwrapped(), {Stretch(10), Stretch()})};
}

// The two sound switches need two actions each, since SoundManager handles the press while Setting
// does the coloring. The other two are handled by Setting alone.
void AddSwitches(MainScene& scene, Node& body, Setting& setting) {
  SoundManager& sound = scene.Get<SoundManager>();
  setting.colorBGM =
      AddSwitch(body, 0, {"icons/music", "배경음악", BIND(sound, BGMBtn)}, BIND(setting, ColorBGM));
  setting.colorSFX =
      AddSwitch(body, 1, {"icons/sound", "효과음", BIND(sound, SFXBtn)}, BIND(setting, ColorSFX));
  setting.lowImage = AddSwitch(body, 2, {"icons/clock", "프레임 속도", BIND(setting, LowOnOff)});
  setting.Basic_lowColors = {kLeaf, kAqua};
  setting.FeatherFont_img =
      AddSwitch(body, 3, {"icons/feather", "깃털 숫자", BIND(setting, FeatherFont_Click)});
}

// The ways on from the settings, three to a line. Answers the gifts' button.
Button& AddDoors(MainScene& scene, Node& body, Setting& setting) {
  constexpr float kHeight = 186;
  std::vector<Entry> doors{
      {"icons/gift", "선물함", BIND(setting, GiftPanelBtn)},
      {"icons/language", "언어", BIND(setting, OnLanguageBtnClick)},
      {"icons/leaderboard", "설정_순위표", BIND(scene.Get<GameManager>(), OnLeaderboardBtnClick)},
  };
  // The door appears just when the scene has a cloud panel, so there are six doors with it and
  // five without.
  if (scene.Panel(PANEL_NAME::CLOUD_PANEL)) {
    doors.push_back({"icons/cloud", "설정_클라우드", BIND(scene.Get<Panels>(), CloudActivePanel)});
  }
  doors.push_back({"icons/info", "만든 사람들", BIND(setting, CreditExitBtn, true)});
  doors.push_back({"icons/exit", "끝내기", BIND(scene.Get<ExitPopups>(), SettingExitBtn)});

  // Two lines of 186 and one gap make 390, so the grid runs from 362 to 752, between the switches,
  // which end at 328, and the links at 786.
  Node& grid = body.AddChild("Doors", {Stretch(), Top(362, 2 * kHeight + kGap)});
  const int count = static_cast<int>(doors.size());
  for (int i = 0; i < count; ++i) {
    // The first three fill the top line and the rest share the bottom one evenly: three columns
    // for six doors, two wider ones for five.
    const Place place = i < 3 ? Place{Cell(i, 3, kGap), Top(0, kHeight)}
                              : Place{Cell(i - 3, count - 3, kGap), Bottom(0, kHeight)};
    CaptionedButton(grid, doors[i].icon, scene.Term(doors[i].term), place, doors[i].press);
  }
  // The gifts come first in `doors`, so theirs is child 0. Another entry put before them would
  // receive the gifts' red mark.
  return *grid.child(0).Get<Button>();
}

void AddLinks(MainScene& scene, Node& body, Setting& setting) {
  int column = 0;
  // Both links use the same icon and differ in term and handler; `column` moves the second one to
  // the right half.
  for (const Entry& link : {Entry{"icons/link", "커뮤니티", BIND(setting, CafeLink)},
                            Entry{"icons/link", "새 소식", BIND(setting, FacebookLink)}}) {
    Button& button =
        AddWideButton(body, kAquaButton, {Cell(column++, 2, kGap), Top(786, 120)}, link);
    Label(*button.face, scene.Term(link.term), Plain(35).Unwrapped(),
          {Stretch(110, 16), Stretch(6, 18)});
  }

  // The id has the middle of the last line, and our other games its ends.
  constexpr Span kLine = Bottom(0, kButtonSize);
  Label(body, "", Plain(26, kPlum), {Stretch(kButtonSize + kGap), kLine})
      .node()
      .Add<AccountIdText>();
  setting.GameIcon_btns = {
      IconButton(body, "icons/games", {Left(0, kButtonSize), kLine},
                 BIND(setting, OpenLink, "games"))
          .node(),
      IconButton(body, "icons/star", {Right(0, kButtonSize), kLine},
                 BIND(setting, OpenLink, "newestGame"))
          .node(),
  };
}

}  // namespace

void BuildSettings(MainScene& scene) {
  Setting& setting = scene.Add<Setting>();
  // Among the panels, so that the tabs stay usable and every popup opens over it.
  const Frame panel = Dialog(scene.panelCanvas, scene.Term("설정"), kSettingsHeight);
  // Dialog is given no panel name, so its node is entered here under the one by which the scene
  // finds it.
  scene.Panel(PANEL_NAME::SETTING) = panel.node;
  CloseButton(panel, BIND(scene.Get<Panels>(), Panel_BackArrowBtn));

  AddSwitches(scene, panel.body, setting);
  Button& gifts = AddDoors(scene, panel.body, setting);
  AddLinks(scene, panel.body, setting);

  // Comes after AddDoors, since the mark sits on the face of a button that is made there.
  BuildGifts(scene, RedMark(*gifts.face));
  setting.languagePanel = BuildLanguagePopup(scene);
  setting.creditPanel = BuildCredits(scene);
}

}  // namespace featherfield
