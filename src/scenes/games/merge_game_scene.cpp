/*
 * Builds the merge game on a GameStage and ties its widgets to one MiniGameManager. The manager
 * comes first, because the helpers store actions bound to it and fill its slots with callbacks,
 * texts and popups. Picking up and dropping come in through the stage's hand and pass ShowInHand
 * on the way. A dove's name carries its level: NameCut gives the number, and two doves with equal
 * names are twins.
 */
#include "core/tables/dove_data.h"
#include "minigames/merge/mini_game_manager.h"
#include "platform/scene/sprite.h"
#include "scenes/game_scenes.h"
#include "scenes/games/game_stage.h"
#include "scenes/world/particles.h"

namespace featherfield {
namespace {

constexpr float kBlanketBottom = -4.5f;
constexpr float kBlanketTop = 3.7f;

// A level tag, and a heart for when its twin is picked up.
void DressDove(Node& dove) {
  Node& tag = dove.AddCanvas("Level", kParticleOrder - 1, Node::Space::kWorldCanvas);
  Label(tag, std::to_string(NameCut(dove.name)), Outlined(32), {Center(80, 46), Center(48, 52)});
  // ShowInHand looks this child up by its name, so the two strings must stay the same.
  Node& heart = dove.AddHiddenChild("Heart");
  heart.Add<Sprite>("effects/heart", kParticleOrder);
  heart.position.y = 0.85f;
  Pulse(heart, 1.3f, 0.5f);
}

// Runs over all siblings both times. On a drop canMerge is false, so the same loop that lit the
// hearts puts them out.
void ShowInHand(Node& held, bool inHand) {
  held.Animate().ScaleTo(inHand ? 1.2f : 1, 0.1f);
  // A dove whose number has reached MAX_DOVE_COUNT lights no hearts, even with a twin beside it.
  const bool canMerge = inHand && NameCut(held.name) < MAX_DOVE_COUNT;
  for (const auto& dove : held.parent()->children()) {
    if (Node* heart = dove->Find("Heart")) {
      heart->SetActive(canMerge && dove.get() != &held && dove->name == held.name);
    }
  }
}

void AddFeedback(const GameStage& stage, MiniGameManager& game) {
  game.particleObj = BuildSmoke;
  game.onCreated = DressDove;
  // The captures bind to the nodes and the sound manager themselves. Capturing `stage` by
  // reference would dangle, since it is a local of BuildMergeGameScene and this callback outlives
  // it.
  game.onMerged = [&amounts = stage.amounts, &sound = stage.sound](Node& dove) {
    sound.Cupid();
    BuildHeart(dove).Animate().Wait(0.5f).ThenDestroy();
    FloatText(amounts, "Lv." + std::to_string(NameCut(dove.name)), kSun,
              dove.WorldPosition() + Vec2{0, 0.6f});
  };
  stage.hand.onPick = [&sound = stage.sound](Node& dove) {
    sound.BTN();
    ShowInHand(dove, true);
  };
  stage.hand.onDrop = [&game](Node& dove) {
    // Comes before Drop, because it still reads the dove's name and its siblings.
    ShowInHand(dove, false);
    game.Drop(dove);
  };
}

void AddHud(Node& hud, MiniGameManager& game) {
  GameExitButton(hud, BIND(game, PopUpOnOff, true));
  game.coinText = GameCounter(hud, "icons/feather", {Stretch(156, 364), Top(28, 96)});
  game.rubyText = GameCounter(hud, "icons/diamond", {Right(24, 320), Top(28, 96)});
  const Gauge clock = GameGauge(hud, "icons/clock", kAqua, {Stretch(24, 364), Top(168, 72)});
  game.timeText = clock.text;
  game.timeBar = clock.fill;
  game.objCountText = GameCounter(hud, DovePicture(1), {Right(24, 320), Top(156, 96)});

  Button& create =
      PushButton(hud, kCoralButton, {Center(560), Bottom(80, 156)}, BIND(game, ObjOneCreateTouch));
  DovePortrait(*create.face, DovePicture(1), {Left(28, 120), Center(120, -6)});
  Label(*create.face, Term(hud, "둘기 부르기"), Outlined(46).Unwrapped(),
        {Stretch(156, 30), Stretch(6, 18)});
  game.createButton = create;
}

void AddPopups(Node& canvas, MiniGameManager& game) {
  game.startPopup = GameStartPopup(canvas, Term(canvas, "합치기 게임"), "minigames/merge",
                                   Term(canvas, "합치기 게임 방법"), BIND(game, GameStart),
                                   BIND(game, MainSceneMove))
                        .node;
  // The scene opens on this popup, so GameStart is called from there and not during the build.
  game.startPopup->SetActive(true);
  game.PopUpExit = GameExitPopup(canvas, Term(canvas, "합치기 게임 나가기"),
                                 BIND(game, PopUpOnOff, false), BIND(game, MainSceneMove))
                       .node;
  const ResultPopup result =
      GameResultPopup(canvas, Term(canvas, "시간 종료!"), "icons/clock", BIND(game, MainSceneMove));
  game.resultPopup = result.frame.node;
  game.resultImage = result.picture;
  game.resultText = result.text;
  game.resultRubyText = result.reward;
}

}  // namespace

void BuildMergeGameScene(Node& root) {
  const GameStage stage(root, kMergeGameBackdrop, kBlanketBottom, kBlanketTop);
  MiniGameManager& game = stage.managers.Add<MiniGameManager>();
  game.msm = stage.sound;
  game.hand = stage.hand;
  AddFeedback(stage, game);
  AddHud(stage.hud, game);
  // The 106 belongs to the create button's Bottom(80, 156), whose middle is at 80 + 156 / 2 = 158.
  // Moving that button means changing this number too.
  constexpr Span kBesideCreate = Bottom(106, kButtonSize);  // Level with the create button.
  stage.AddSoundSwitches({Left(48, kButtonSize), kBesideCreate},
                         {Right(48, kButtonSize), kBesideCreate});
  AddPopups(stage.popups, game);
  stage.OnBack(BIND(game, PopUpOnOff, true));
}

}  // namespace featherfield
