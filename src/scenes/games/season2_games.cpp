/*
 * Builds what the games inside the main scene share: a launcher card, a cool-down with its wait
 * popup, a hidden board in the world and a hidden canvas over it. A game's builder passes its
 * texts, pictures and actions in a Season2GameDesign and goes on filling the board and canvas it
 * gets back. BuildSeason2Games makes the panel and lets both games place themselves on its one
 * page.
 */
#include "scenes/games/season2_games.h"

#include <utility>

#include "shell/pop_up.h"

namespace featherfield {
namespace {

Node& AddWaitPopup(MainScene& scene, const Season2GameDesign& design, Season2CoolDown& coolDown) {
  const Frame popup = Dialog(scene.popupCanvas, scene.Term(design.titleTerm), 480);
  Picture(popup.body, "icons/clock", {Center(140), Top(14, 140)});
  coolDown.captionedClock = Label(popup.body, "", Plain(44), {Stretch(10), Top(170, 160)});
  DialogButton(popup, 0, 1, kCreamButton, scene.Term("알겠어요"), design.closeWaitPopup);
  return popup.node;
}

}  // namespace

// The offset is turned into world units here. Callers that set a node's position themselves have
// to divide by kPixelsPerUnit too.
Sprite& AddPiece(Node& parent, std::string picture, int order, Vec2 pixels) {
  Node& node = parent.AddChild("Piece");
  node.position = pixels / kPixelsPerUnit;
  return node.Add<Sprite>(std::move(picture), order);
}

RoundClock AddRoundClock(Node& hud, Span across) {
  const Gauge gauge = GameGauge(hud, "icons/clock", kSun, {across, Top(40, 72)});
  return {gauge.text, gauge.fill};
}

Season2Game AddSeason2Game(MainScene& scene, Node& page, Place place,
                           const Season2GameDesign& design) {
  const LauncherCard card =
      AddLauncherCard(page, place, design.picture, scene.Term(design.titleTerm),
                      scene.Term(design.blurbTerm), design.enter);
  card.cover.ignoresPointer = true;  // A tap on it is answered with the wait popup.
  auto& coolDown =
      scene.managers.Add<Season2CoolDown>(design.coolDownKey, design.entryGraceSeconds);
  coolDown.clock = card.coolDown;
  coolDown.cover = card.cover;

  Node& board = scene.root.AddHiddenChild("GameBoard");
  board.position = design.boardPosition;
  AddPiece(board, design.backdrop, kBackgroundOrder);

  Node& screen = scene.root.AddCanvas("GameCanvas", kGameCanvas);
  // Switched off before anything is put on it, so the rest is built out of sight.
  screen.SetActive(false);
  auto& canvas = screen.Add<Season2MiniGameCanvas>();
  PrepareWhileShown(page, {&board, &screen});
  canvas.board = board;
  canvas.fieldCanvases = {scene.fieldCanvas, scene.panelCanvas, scene.frameCanvas,
                          scene.popupCanvas, scene.effectCanvas};

  // Added before Hud so that it lies behind it. A touch area over the whole screen can go here
  // without taking the taps meant for the exit button.
  Node& underHud = screen.AddChild("UnderHud", Whole());
  Node& hud = screen.AddChild("Hud", Whole());
  // As the popup in front, the game gets the back key before the app does.
  screen.Add<PopUp>(screen.AddChild("NoCard")).onBack.Add(design.askToLeave);
  Node& waitPopup = AddWaitPopup(scene, design, coolDown);
  Node& exitButton = GameExitButton(hud, design.askToLeave).node();
  // Filled by position, so the order must follow the fields of Season2Game. Several of them are
  // plain Node references, and swapping two of those would still compile.
  return {card, coolDown, waitPopup, canvas, board, underHud, hud, exitButton};
}

void BuildSeason2Games(MainScene& scene) {
  constexpr float kHeight = 500;
  constexpr float kGap = 24;
  const Frame panel = scene.AddPanel(PANEL_NAME::CONTENTS_SEASON2, "탭_놀이");
  KeepShort(panel, *scene.Panel(PANEL_NAME::BACK_ARROW));
  Node& page = panel.body;
  // The first card takes up 24 to 524 from the top, and the second starts at 500 + 2 * 24 = 548,
  // which leaves one gap between them.
  BuildWhackADove(scene, page, {Stretch(), Top(kGap, kHeight)});
  BuildTreasureDig(scene, page, {Stretch(), Top(kHeight + 2 * kGap, kHeight)});
}

}  // namespace featherfield
