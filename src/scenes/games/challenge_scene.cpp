/*
 * Lays out the feather challenge and wires it to Paradise, whose methods the buttons call.
 * BuildChallengeScene makes the stage and adds the game to its managers; the helpers then build
 * the tap area, bars, dove list and popups and store the widgets the game needs in its fields. A
 * tap reaches EatTouch through the button or the TapPad. The game reports a peck through onPeck,
 * which sends a feather flying and adds the amount to PeckTally's number.
 */
#include <algorithm>

#include "core/numbers/count_text.h"
#include "core/numbers/saturating.h"
#include "core/tables/dove_data.h"
#include "minigames/challenge/paradise.h"
#include "minigames/challenge/tap_pad.h"
#include "scenes/game_scenes.h"
#include "scenes/games/game_stage.h"

namespace featherfield {
namespace {

constexpr float kLawnBottom = -4.4f;
constexpr float kLawnTop = 3.2f;
// The board starts at 148 and is 460 - 148 = 312 high, so it ends at 460, where the tap area
// begins.
constexpr float kHudHeight = 460;
constexpr float kListMargin = 24;
constexpr float kTallestList = 1200;
constexpr Place kStartPlace{Center(560), Bottom(80, 156)};

// Makes the dove list as high as its lines, up to the height from which it scrolls.
class FitToLines : public Component {
 public:
  explicit FitToLines(const Text& text) : text_(text) {}

 private:
  // Measures on opening, so the text must be set before the panel is shown. Three lines give a row
  // of 120 and a panel of 120 + 48 = 168; from 29 lines, which would need 1208, the panel stays at
  // 1200 and the row scrolls in it.
  void OnEnable() override {
    constexpr float kLineHeight = 40;
    const auto lines = static_cast<float>(std::ranges::count(text_.text(), '\n') + 1);
    text_.node().parent()->place.y = Top(0, lines * kLineHeight);
    node().place.y = Top(140, std::min(lines * kLineHeight + 2 * kListMargin, kTallestList));
  }

  const Text& text_;  // Below its own node.
};

void AddTapArea(const GameStage& stage, Paradise& game) {
  Node& area = stage.hud.AddChild("TapArea", {Stretch(), Stretch(kHudHeight, 0)});
  TapPad& pad = area.Add<TapPad>();
  // Extra taps go straight to the game; through onPress they would call Press on the pad again.
  pad.onExtraTap = [&game] { game.EatTouch(); };
  Button& button = area.Add<Button>();
  button.onPress.Add(BIND(game, EatTouch));
  button.onPress.Add(BIND(pad, Press));
  // The start button lies over this until the attempt begins.
  Label(area, Term(area, "깃털 모으기 힌트"), Plain(42).Unwrapped(),
        {Center(500), Bottom(100, 120)});
}

// Taps come far faster than a number can rise out of the way of the next. Those that follow each
// other closely add up on one number by the pointer, which rises once they pause.
class PeckTally : public Component {
 public:
  explicit PeckTally(Node& canvas) : canvas_(canvas) {}

  void Add(std::int64_t feathers, Vec2 at) {
    // `at` matters for the first peck of a run; later ones add to the number where it stands.
    if (!label_) {
      label_ = FloatingLabel(canvas_, "", kSun, at);
      sum_ = 0;
    }
    // Stops at the limit instead of overflowing.
    sum_ = SaturatingAdd(sum_, feathers);
    label_->SetText("+" + WithThousands(sum_, ShownLanguage()));
    Node& node = label_->node();
    node.BringToFront();  // Over the feathers that fly past it.
    // Ends the shrinking left from the peck before, so that the new pop starts from 1.2
    // undisturbed.
    node.KillTweens();
    node.scale = Uniform(1.2f);
    node.Animate().ScaleTo(1, 0.1f);
    quiet_ = 0;
  }

 private:
  void Update() override {
    // Longer than between two quick taps, and than a hold takes to begin repeating.
    constexpr float kPauseSeconds = TapPad::kHoldDelay + 0.1f;
    // The pause is timed while a number is pending, since || skips the addition when there is no
    // label.
    if (!label_ || (quiet_ += DeltaTime()) < kPauseSeconds) return;
    SendUp(label_->node());
    // SendUp has the old label destroy itself; letting go of it here makes the next peck start a
    // new number from 0.
    label_ = nullptr;
  }

  Node& canvas_;
  Handle<Text> label_;  // Still adding up.
  std::int64_t sum_ = 0;
  float quiet_ = 0;  // Seconds since the last peck.
};

// Each peck adds its worth to the number by the pointer and sends a feather into the bar's icon.
void AddPeckFeedback(const GameStage& stage, Paradise& game, Node& icon) {
  PeckTally& tally = stage.managers.Add<PeckTally>(stage.effects);
  // Captures the effect canvas itself and not `stage`, a local of BuildChallengeScene that is gone
  // by the time pecks arrive.
  game.onPeck = [&effects = stage.effects, &icon, &tally](std::int64_t feathers) {
    const Runtime& runtime = effects.runtime();
    const Vec2 pointer = runtime.WindowToWorld(runtime.input().position);
    Node& feather = Picture(effects, "icons/feather", Centered(72, 72)).node();
    feather.SetWorldPosition(pointer);
    feather.Animate().MoveTo(icon.WorldPosition(), 0.4f, Ease::kInQuad).ThenDestroy();
    icon.KillTweens();
    icon.scale = Uniform(1.3f);
    icon.Animate().ScaleTo(1, 0.15f);
    tally.Add(feathers, pointer + Vec2{0, 0.8f});
  };
}

void AddHud(const GameStage& stage, Paradise& game) {
  Node& hud = stage.hud;
  GameExitButton(hud, BIND(game, SceneChange));
  game.doveCountTxt = GameCounter(hud, DovePicture(1), {Left(156, 240), Top(28, 96)});
  RoundButton(hud, "icons/info", {Left(408, 112), Top(20, 112)}, BIND(game, InfoBtn));
  game.diaText = GameCounter(hud, "icons/diamond", {Right(24, 320), Top(28, 96)});
  // GameCounter names its picture "Icon" and answers the number, whose parent is the pill that
  // holds both.
  game.diaFinishPos = game.diaText->node().parent()->Find("Icon");

  Node& board = Plate(hud, kCard, {Stretch(24), Top(148, kHudHeight - 148)}).node();
  constexpr Span kColumn = Stretch(24, 250);
  game.stageText = Label(board, "", Plain(46).Unwrapped(), {kColumn, Top(18, 70)});
  const Gauge feathers = GameGauge(board, "icons/feather", kSun, {kColumn, Top(104, 72)});
  game.featherBar = feathers.fill;
  game.featherText = feathers.text;
  const Gauge clock = GameGauge(board, "icons/clock", kAqua, {kColumn, Top(206, 72)});
  game.timeBar = clock.fill;
  game.timeText = clock.text;
  Node& prize = Plate(board, kTile, {Right(24, 204), Stretch(24)}).node();
  game.prizeImg = Picture(prize, "", {Stretch(22), Stretch(16, 64)});
  Label(prize, Term(hud, "이번 보상"), Plain(30).Unwrapped(), {Stretch(8), Bottom(16, 44)});
  AddPeckFeedback(stage, game, feathers.icon.node());

  game.startBtn = PushButton(hud, kLeafButton, kStartPlace, BIND(game, StartBtn));
  Label(*game.startBtn->face, Term(hud, "게임 시작"), Outlined(52), {Stretch(20), Stretch(6, 18)});

  // The ready and warning texts lie on the effect canvas, which ignores the pointer, so taps pass
  // through them.
  game.readyText = Label(stage.effects, "", Outlined(170, kSun).Unwrapped(), Centered(900, 260));
  game.warningText = Label(stage.effects, "", Outlined(42), {Stretch(60), Bottom(260, 130)});
  game.dia = Picture(stage.effects, "icons/diamond", Centered(120, 120)).node();
  game.dia->SetActive(false);
}

void AddDoveList(Node& hud, Paradise& game) {
  game.infoPanel = hud.AddHiddenChild("Info", {Left(156, 620), Top(140, kTallestList)});
  Plate(*game.infoPanel, kPill);
  // The row's height of 0 lasts until FitToLines sets it on opening.
  Node& row = List(*game.infoPanel, Whole(kListMargin)).AddRow("Doves", 0);
  game.infoText =
      Label(row, "", Plain(28, kWhite).Aligned(Align::kCenter, Align::kStart).Unwrapped());
  game.infoPanel->Add<FitToLines>(*game.infoText);
}

ResultPopup AddResult(Node& canvas, std::string picture, Action done) {
  const ResultPopup popup = GameResultPopup(canvas, "", std::move(picture), std::move(done));
  // Hides the reward pill, which spans 514 to 614, so that the text can run from 366 to 626 over
  // its room.
  popup.reward.node().parent()->SetActive(false);
  popup.text.node().place.y = Top(366, 260);
  return popup;
}

void AddPopups(Node& canvas, Paradise& game) {
  const Frame start =
      GameStartPopup(canvas, Term(canvas, "깃털 도전"), "minigames/challenge",
                     Term(canvas, "깃털 도전 방법"), BIND(game, StartBtn), BIND(game, SceneChange));
  // Closes the popup without starting; the start button on the HUD is then the way to begin.
  CloseButton(start, BIND(game, StartPopupOff));
  game.startPopup = start.node;
  // Dialogs begin hidden, and this one is to be open when the scene appears.
  start.node.SetActive(true);

  const ResultPopup success = AddResult(canvas, "", BIND(game, ResultBtn));
  game.resultPanelSuccess = success.frame.node;
  game.resultTextSuccess = success.frame.title;
  game.resultImg = success.picture;
  game.resultText = success.text;

  const ResultPopup failure = AddResult(canvas, "icons/clock", BIND(game, ResultBtnFail));
  failure.text.SetText(Term(canvas, "깃털 도전 실패"));
  game.resultPanelFail = failure.frame.node;
  game.resultTextFail = failure.frame.title;
}

}  // namespace

void BuildChallengeScene(Node& root) {
  const GameStage stage(root, kChallengeBackdrop, kLawnBottom, kLawnTop);
  Paradise& game = stage.managers.Add<Paradise>();
  game.msm = stage.sound;
  game.hand = stage.hand;
  // Comes before the HUD, so that the start button, added later, lies over the tap area.
  AddTapArea(stage, game);
  AddHud(stage, game);
  // In the top row: below it, every tap counts for the flock.
  constexpr Span kTopRow = Top(28, 96);
  stage.AddSoundSwitches({Left(532, 96), kTopRow}, {Left(636, 96), kTopRow});
  AddDoveList(stage.hud, game);
  AddPopups(stage.popups, game);
  stage.OnBack(BIND(game, SceneChange));
}

}  // namespace featherfield
