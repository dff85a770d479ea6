/*
 * Builds the whack game: a lawn of nine holes, a mallet, a legend of the scores and the popups,
 * all handed to one WhackAMole. The kKinds table feeds the game's dove data, the score marks over
 * each hole and the legend, so a change there reaches all three. A press on the lawn is taken up
 * twice: the hole's collider passes it to its WhackAMoleDove, and the Mallet reads the input by
 * itself to swing. The component is added before AddSeason2Game, because the design binds its
 * methods.
 */
#include "minigames/minigame_keys.h"
#include "minigames/whack/whack_a_mole.h"
#include "platform/scene/collider.h"
#include "scenes/games/season2_games.h"

namespace featherfield {
namespace {

// One row for each dove type. The type's number also serves as the index into Dove_datas and as
// the cell in the legend.
struct Kind {
  DOVE_TYPE type;
  const char* picture;
  float moveSeconds;
  float waitSeconds;
  Color markColor;
};

// The more a dove is worth, the sooner it is gone.
constexpr std::array<Kind, kWhackDoveTypes> kKinds{{
    {DOVE_TYPE::NORMAL, "whack/normal", 0.2f, 1.1f, kWhite},
    {DOVE_TYPE::SILVER, "whack/silver", 0.17f, 0.85f, kAqua},
    {DOVE_TYPE::GOLDEN, "whack/golden", 0.14f, 0.65f, kSun},
    {DOVE_TYPE::THIEF, "whack/thief", 0.2f, 1.3f, kAlert},
}};

// In pixels of the stump's picture, from its centre, y up.
constexpr float kHidden = -42;
constexpr float kUp = 140;
constexpr float kSquashed = 116;

// Within a row. The rows further down stand in front.
enum HoleOrder { kBackOrder, kDoveOrder, kFrontOrder, kOrdersInRow };

// Only a score above 0 gets a plus. A negative one brings its minus from to_string, and 0 stands
// bare.
Text& ScoreLabel(Node& parent, const Kind& kind, float size, Place place) {
  const int score = HitScore(kind.type);
  return Label(parent, (score > 0 ? "+" : "") + std::to_string(score),
               Outlined(size, kind.markColor).Unwrapped(), place);
}

// Comes down wherever the lawn is pressed, hit or miss.
class Mallet : public GameComponent {
 public:
  explicit Mallet(Node& grip) : grip_(grip) {}

 private:
  // If the lawn was hidden in the middle of a blow, the mallet may still have some size. At scale
  // 0 it is out of sight until the next press.
  void OnEnable() override { grip_.scale = {}; }
  void Update() override {
    const InputState& input = runtime().input();
    if (!input.pressedField) return;
    constexpr Vec2 kGripFromPointer{1.7f, -0.2f};
    // A blow lasts 0.06 + 0.14 + 0.1 = 0.3 seconds. A press within that time has to stop the old
    // tweens, or they would go on turning and shrinking the mallet during the new blow.
    grip_.KillTweens();
    // The pointer is given in window coordinates, so it is taken back to the world before the
    // offset in world units is added.
    grip_.SetWorldPosition(runtime().WorldToWindow().Inverse(input.position) + kGripFromPointer);
    grip_.scale = Uniform(1.1f);
    grip_.rotation = -20;
    // One chain, played in order: strike from -20 to 35 degrees, spring back to 10, then shrink
    // out of sight.
    grip_.Animate().RotateTo(35, 0.06f, Ease::kInQuad).RotateTo(10, 0.14f).ScaleTo(0, 0.1f);
    PF().SM->BTN();
  }

  Node& grip_;  // A child of its own node.
};

// Returns the inner, hidden node that holds a mark for each kind, not the spot it hangs on. The
// spot is 140 + 110 = 250 pixels above the stump's centre.
Node& AddScoreMarks(Node& stump) {
  Node& spot = stump.AddChild("Marks");
  spot.position.y = (kUp + 110) / kPixelsPerUnit;
  Node& marks =
      spot.AddCanvas("Scores", kAmountOrder, Node::Space::kWorldCanvas).AddHiddenChild("Marks");
  for (const Kind& kind : kKinds) {
    // The name carries the score, so kinds with equal scores would get marks of the same name.
    Node& mark = marks.AddChild(std::to_string(HitScore(kind.type)));
    Picture(mark, "whack/bonk", Centered(190, 190));
    ScoreLabel(mark, kind, 72, Centered(180, 110));
  }
  return marks;
}

void AddHole(WhackAMole& game, int row, int column) {
  Node& stump = game.Dove_parent->AddChild("Stump");
  // Columns stand at -282, 0 and 282 pixels, rows at 260, -125 and -510.
  stump.position = Vec2{282 * static_cast<float>(column - 1), 260 - 385 * static_cast<float>(row)} /
                   kPixelsPerUnit;
  stump.scale = Uniform(0.94f);
  // Each row takes three orders of its own: row 0 has 0 to 2, row 1 has 3 to 5. Within a row the
  // dove lies between the back and the front of the hole, so the front covers it while it is down.
  const int order = row * kOrdersInRow;
  AddPiece(stump, "whack/hole_back", order + kBackOrder);
  AddPiece(stump, "whack/hole_front", order + kFrontOrder);
  Node& burrow = stump.AddChild("Burrow");
  burrow.position.y = kHidden / kPixelsPerUnit;

  // The target stays where the dove comes up, so a dove cannot sink away under a finger.
  Node& target = stump.AddChild("HOLE" + std::to_string(game.Dove_objs.size()));
  target.position.y = (kUp - 10) / kPixelsPerUnit;
  auto& hole = target.Add<WhackAMoleDove>();
  hole.Basic_manager = game;
  // The sprite hangs on the burrow and not on the target, so that moving the dove leaves the
  // collider where it is.
  hole.Basic_sr = AddPiece(burrow, "", order + kDoveOrder);
  hole.Basic_scoreParent = AddScoreMarks(stump);
  // Measured from the burrow, which already lies at kHidden: up is 140 + 42 = 182 pixels, and
  // squashed is 116 + 42 = 158.
  hole.Basic_upPos = {0, (kUp - kHidden) / kPixelsPerUnit};
  hole.Basic_clickPos = {0, (kSquashed - kHidden) / kPixelsPerUnit};
  auto& collider = target.Add<Collider>(148 / kPixelsPerUnit);
  collider.onPress.Add(BIND(hole, Click_Down));
  collider.onEnter.Add(BIND(hole, Click_Enter));
  collider.onLeave.Add(BIND(hole, Click_Exit));
  collider.onRelease.Add(BIND(hole, Click_Up));
  // Comes after the target was named from the list's size, so the names run from HOLE0 to HOLE8 in
  // list order.
  game.Dove_objs.emplace_back(hole);
}

void AddLawn(WhackAMole& game, Node& board) {
  for (const Kind& kind : kKinds) {
    const std::string picture = kind.picture;
    // `at` throws if a type's number lies outside the table, so a new type needs kWhackDoveTypes
    // raised with it.
    game.Dove_datas.at(static_cast<std::size_t>(kind.type)) = {
        {picture, picture + "_hit"}, kind.moveSeconds, kind.waitSeconds};
  }
  Node& lawn = board.AddHiddenChild("Lawn");
  game.Dove_parent = lawn;
  // Fills row by row: i = 5 gives row 1, column 2.
  for (int i = 0; i < 9; ++i) AddHole(game, i / 3, i % 3);

  Node& grip = lawn.AddChild("Mallet");
  // The picture is set off from the grip, so turning the grip swings the mallet around its handle
  // and not around the picture's middle.
  AddPiece(grip, "whack/mallet", kParticleOrder, {-56, 80});
  // Sits on the lawn, so it takes no presses while the lawn is hidden.
  lawn.Add<Mallet>(grip);
}

// What each dove is worth.
void AddLegend(Node& hud) {
  Node& plate = Plate(hud, kCard, {Stretch(40), Bottom(30, 150)}).node();
  for (const Kind& kind : kKinds) {
    Node& cell = plate.AddChild(
        "Kind", {Cell(static_cast<int>(kind.type), kWhackDoveTypes), Stretch(12, 16)});
    Picture(cell, kind.picture, {Center(122, -46), Stretch()});
    ScoreLabel(cell, kind, 50, {Center(96, 56), Stretch()});
  }
}

void AddPopups(MainScene& scene, WhackAMole& game, Node& screen) {
  const Frame start =
      GameStartPopup(screen, scene.Term("둘기팡팡"), "minigames/whack", scene.Term("둘기팡팡_방법"),
                     BIND(game, Game_GameStart), BIND(game, Basic_GameExit, false));
  // Leaving from the result passes true to Basic_GameExit. Leaving from the start or exit popup
  // passes false.
  const ResultPopup result = GameResultPopup(screen, scene.Term("시간 끝!"), "whack/golden_hit",
                                             BIND(game, Basic_GameExit, true));
  // The position in this list counts: the start popup is at 0, the result at 1.
  game.PopUp_uis = {start.node, result.frame.node};
  game.PopUp_ResultText = result.text;
  game.PopUp_ReseultCountText = result.reward;
  game.PopUpGameExit =
      GameExitPopup(screen, scene.Term("시즌2놀이_나가기"), BIND(game, ExitPopUp, false),
                    BIND(game, Basic_GameExit, false))
          .node;
}

}  // namespace

void BuildWhackADove(MainScene& scene, Node& page, Place place) {
  WhackAMole& whack = scene.Add<WhackAMole>();
  // The design names no entryGraceSeconds, so it keeps the struct's default of 0.
  const Season2Game game = AddSeason2Game(scene, page, place,
                                          {.titleTerm = "둘기팡팡",
                                           .blurbTerm = "둘기팡팡_소개",
                                           .picture = "minigames/whack",
                                           .backdrop = "scenery/whack_a_dove",
                                           .boardPosition = {20, -40},
                                           .coolDownKey = kWhackCoolDown,
                                           .enter = BIND(whack, Basic_GameEnter),
                                           .closeWaitPopup = BIND(whack, PopUpOff),
                                           .askToLeave = BIND(whack, ExitPopUp, true)});
  whack.canvas = game.canvas;
  whack.coolDown = game.coolDown;
  whack.PopUpWaitTime = game.waitPopup;
  whack.Basic_highScoreText = game.card.best;
  // Stops 290 from the right edge to make room for the score, which reaches 24 + 240 = 264 in from
  // it.
  whack.Basic_timer = AddRoundClock(game.hud, Stretch(160, 290));
  whack.Basic_scoreText = GameCounter(game.hud, "icons/star", {Right(24, 240), Top(28, 96)});
  AddLegend(game.hud);
  AddLawn(whack, game.board);
  AddPopups(scene, whack, game.canvas.node());
}

}  // namespace featherfield
