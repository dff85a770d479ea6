/*
 * Builds the treasure dig: a stack of blocks with a box under it, three doves that dig, smoke, a
 * tap area and the popups. Season2Treasure is added first because the design binds its methods,
 * then AddSeason2Game supplies the board and the canvas. What stands in the world hangs on the
 * board and is handed over through a DigBoard, while the tap area and the popups go on the canvas.
 * Places in the world are worked out in backdrop pixels and divided by kPixelsPerUnit.
 */
#include "core/tables/dove_data.h"
#include "minigames/dig/season2_treasure.h"
#include "minigames/minigame_keys.h"
#include "scenes/games/season2_games.h"
#include "scenes/world/particles.h"

namespace featherfield {
namespace {

// In pixels of the backdrop, from its centre, y up.
constexpr float kTurf = 500;
constexpr float kBlockHeight = 150;
// The stack reaches from 500 down to 500 - 8 * 150 = -700. The pictures are numbered up to this
// count, so a larger one needs more pictures as well.
constexpr int kBlockCount = 8;
// Fits the blocks to the shaft, and the stack with its box to the shortest screen.
constexpr Vec2 kBlockScale{1.06f, kBlockHeight / 176};

// From back to front: a later name is drawn over an earlier one, so cracks show on the blocks and
// the doves stay visible in the smoke.
enum DigOrder { kBlockOrder, kCrackOrder, kBoxOrder, kSmokeOrder, kDoveOrder };

// The chips shrink to nothing in 0.4 seconds, but the burst node itself is not destroyed here. It
// is returned to the caller.
Node& BuildChips(Node& parent) {
  Node& burst = parent.AddChild("Chips");
  Random& random = parent.runtime().services().random;
  for (const float x : {-220.0f, -70.0f, 70.0f, 220.0f}) {
    Sprite& sprite = AddPiece(burst, "effects/star", kParticleOrder, {x, kBlockHeight / 2});
    Node& chip = sprite.node();
    chip.scale = Uniform(random.Float(0.6f, 1));
    // In world units, unlike x. For x = 220 the sideways part lies between 0.55 - 0.6 = -0.05 and
    // 0.55 + 0.6 = 1.15, so the outer chips fly mostly outward. The upward part is at least 0.7.
    const Vec2 flight{x / 400 + random.Float(-0.6f, 0.6f), random.Float(0.7f, 1.7f)};
    // Two separate animations, so that the flight and the shrinking run side by side. Chained into
    // one, they would follow each other.
    chip.Animate().MoveLocal(chip.position + flight, 0.4f);
    chip.Animate().ScaleTo(0, 0.4f, Ease::kInQuad);
  }
  return burst;
}

Node& BuildGlitter(Node& parent) {
  Node& burst = BuildFire(parent);
  burst.scale = Uniform(2);
  return burst;
}

void AddBlocks(DigBoard& board, Node& world) {
  for (int i = 0; i < kBlockCount; ++i) {
    Node& seat = world.AddChild("Block");
    // The middle of block i: 500 - 150 * 0.5 = 425 for the first and 500 - 150 * 7.5 = -625 for
    // the last.
    seat.position.y = (kTurf - kBlockHeight * (static_cast<float>(i) + 0.5f)) / kPixelsPerUnit;
    // The fit is set on the seat, which leaves the block's own node at its origin with its scale
    // untouched.
    seat.scale = kBlockScale;
    Sprite& block = AddPiece(seat, "dig/block_" + std::to_string(i + 1), kBlockOrder);
    // The crack is a child of the block's node, so it takes on the block's place and scale. Blocks
    // are listed from the top down.
    board.Block_blocks.push_back({block, AddPiece(block.node(), "", kCrackOrder)});
  }
  board.cracks = {"dig/crack_1", "dig/crack_2", "dig/crack_3"};
  board.chips = BuildChips;
}

void AddDiggers(DigBoard& board, Node& world) {
  Node& group = world.AddChild("Diggers");
  board.Dove_parent = group;
  int number = kFirstSeason2Dove;
  for (const float x : {-200.0f, 0.0f, 200.0f}) {
    Node& figure = group.AddChild("Digger");
    // Half a block is the way from a block's middle to its top, so with the group at a block's
    // middle the doves stand on that block, 75 + 72 = 147 pixels up.
    figure.position = Vec2{x, kBlockHeight / 2 + 72} / kPixelsPerUnit;
    // The negative x scale mirrors the dove on the left, so it faces the other way from the other
    // two.
    figure.scale = {x < 0 ? -1.25f : 1.25f, 1.25f};
    Dove& dove = figure.Add<Dove>();
    // Both poses lie on the same spot of one figure, and the Dove gets a sprite for each.
    dove.Basic_doveSprite0 = AddPiece(figure, DovePicture(number), kDoveOrder);
    dove.Basic_doveSprite1 = AddPiece(figure, DovePicture(number, DovePose::kPecking), kDoveOrder);
    board.Dove_doves.push_back({dove});
    ++number;
  }
  // Hangs on the group, so the number moves along with the doves.
  Node& sign = group.AddCanvas("TapsLeft", kAmountOrder, Node::Space::kWorldCanvas);
  board.hpText = Label(sign, "", Outlined(76).Unwrapped(), Centered(200, 110));
}

// Makes three hidden groups of puffs, from small to large. Small puffs are spread wider: at size
// 0.45 the outer one is at 250 * 1.375 = 343.75 pixels and 38.5 up, at size 1.1 it is at 250 *
// 1.05 = 262.5 and 7 down.
void AddSmoke(DigBoard& board, Node& world) {
  board.Smoke_parent = world.AddChild("Smoke");
  for (const float size : {0.45f, 0.8f, 1.1f}) {
    Node& puffs = board.Smoke_parent->AddHiddenChild("Puffs");
    for (const float x : {-250.0f, -90.0f, 90.0f, 250.0f}) {
      AddPiece(puffs, "effects/smoke", kSmokeOrder, {x * (1.6f - size / 2), 70 * (1 - size)})
          .node()
          .scale = Uniform(size);
    }
    board.Smoke_objs.emplace_back(puffs);
  }
}

// `parent` is the layer behind the HUD, so the exit button keeps its own taps although this button
// covers the whole screen.
void AddTapArea(MainScene& scene, Season2Treasure& dig, Node& parent) {
  Node& area = parent.AddHiddenChild("TapArea", Whole());
  // On the press, so that the doves keep up with a fast finger.
  area.Add<Button>().onPress.Add(BIND(dig, Basic_Touch));
  Node& hint = area.AddChild("Hint", {Right(20, 180), Center(260, 330)});
  Bob(Picture(hint, "effects/finger", {Center(130), Top(0, 150)}).node(), -24, 0.4f);
  Label(hint, scene.Term("톡톡!"), Outlined(44).Unwrapped(), {Stretch(), Bottom(30, 70)});
  dig.UI_touchUI = area;
}

void AddPopups(MainScene& scene, Season2Treasure& dig, Node& screen) {
  dig.UI_PopUpStart =
      GameStartPopup(screen, scene.Term("보물찾기"), "minigames/dig", scene.Term("보물찾기_방법"),
                     BIND(dig, Basic_GameStart), BIND(dig, Basic_GameExit))
          .node;

  // Leaves through Basic_GameExit_Reward, while the other popups here leave through
  // Basic_GameExit.
  const ResultPopup found = GameResultPopup(screen, scene.Term("보물 발견!"), "dig/box_open",
                                            BIND(dig, Basic_GameExit_Reward));
  found.text.SetText(scene.Term("보물찾기_성공"));
  found.currency.picture = "icons/gold_feather";
  dig.UI_PopUpResult = found.frame.node;
  dig.resultText_reward = found.reward;

  const Frame over = Dialog(screen, scene.Term("시간 끝!"), 580);
  Picture(over.body, "dig/box_closed", {Center(280), Top(10, 250)});
  Label(over.body, scene.Term("보물찾기_실패"), Plain(38), {Stretch(10), Top(270, 160)});
  DialogButton(over, 0, 1, kCreamButton, scene.Term("돌아가기"), BIND(dig, Basic_GameExit));
  // A finger still tapping fast when the time runs out could otherwise press the button of this
  // dialog as it appears.
  GuardAgainstStrayTaps(over);
  dig.UI_PopUpOver = over.node;

  dig.PopUpGameExit = GameExitPopup(screen, scene.Term("시즌2놀이_나가기"),
                                    BIND(dig, ExitPopUpOnOff, false), BIND(dig, Basic_GameExit))
                          .node;
}

}  // namespace

void BuildTreasureDig(MainScene& scene, Node& page, Place place) {
  Season2Treasure& dig = scene.Add<Season2Treasure>();
  const Season2Game game = AddSeason2Game(scene, page, place,
                                          {.titleTerm = "보물찾기",
                                           .blurbTerm = "보물찾기_소개",
                                           .picture = "minigames/dig",
                                           .backdrop = "scenery/treasure_dig",
                                           .boardPosition = {0, -40},
                                           .coolDownKey = kDigCoolDown,
                                           .entryGraceSeconds = Season2Treasure::kEntryGraceSeconds,
                                           .enter = BIND(dig, Basic_GameEnter),
                                           .closeWaitPopup = BIND(dig, PopUpOff),
                                           .askToLeave = BIND(dig, ExitPopUpOnOff, true)});
  game.card.best.SetText(scene.Term("보물찾기_보상"));
  dig.canvas = game.canvas;
  dig.coolDown = game.coolDown;
  dig.PopUp_WaitTime = game.waitPopup;
  dig.exitButton = game.exitButton;
  dig.UI_time = AddRoundClock(game.hud, Stretch(160, 30));

  DigBoard& board = game.board.Add<DigBoard>();
  AddBlocks(board, game.board);
  AddDiggers(board, game.board);
  AddSmoke(board, game.board);
  dig.board = board;
  dig.Box_sprites = {"dig/box_closed", "dig/box_open"};
  // At 500 - 150 * 8 - 110 = -810, which is 110 pixels below the bottom edge of the last block.
  dig.Box_sr = AddPiece(game.board, "", kBoxOrder, {0, kTurf - kBlockHeight * kBlockCount - 110});
  dig.glitter = BuildGlitter;

  AddTapArea(scene, dig, game.underHud);
  // The popups hang on the canvas itself and are added after its two layers, so they lie over
  // both.
  AddPopups(scene, dig, game.canvas.node());
}

}  // namespace featherfield
