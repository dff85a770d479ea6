/*
 * Builds the start scene: a short intro with doves, speech bubbles and a night sky, and the title
 * with its meadow. BuildLoadingScene first creates the scene1 timeline, and the builders then fill
 * its fields with the nodes, texts and pictures they make. Parts that come in later are built now
 * and left hidden, so that the timeline has them at hand. World sprites are layered by their order
 * numbers, not by when they were added.
 */
#include "core/app/data_manager.h"
#include "core/tables/dove_data.h"
#include "core/timeline/scene1.h"
#include "scenes/account_screens.h"
#include "scenes/game_scenes.h"
#include "scenes/kit/kit.h"
#include "scenes/save_notice.h"
#include "scenes/world/dove_look.h"
#include "scenes/world/particles.h"

namespace featherfield {
namespace {

// The cover hides the meadow and its doves; the intro plays in front of it.
enum IntroOrder { kCoverOrder = 600, kNightOrder, kActorOrder, kBubbleOrder };

// Lets the start screen's doves out once the meadow is shown.
class TitleDoves : public Component {
  void Start() override {
    // The part of the lawn that every screen shape shows, above the start button.
    constexpr Rect kLawn{{-2.1f, -2.5f}, {2.1f, -0.4f}};
    constexpr struct {
      int number;
      Vec2 place;
    } kDoves[] = {{1, {-1.6f, -1.0f}}, {3, {1.6f, -0.8f}}, {6, {0.1f, -2.0f}}};

    // All three places lie inside kLawn, which each dove also gets as its pen.
    for (const auto& [number, place] : kDoves) {
      Node& dove = BuildDove(node());
      dove.position = place;
      // Mirrors a dove on the left half: the one at -1.6 is turned, those at 1.6 and 0.1 are not.
      if (place.x < 0) dove.scale.x = -1;
      dove.Get<DoveEat>()->pen = kLawn;
      dove.Get<Dove>()->Initialize(number, Field_TYPE::TITLE);
    }
  }
};

Node& Prop(Node& parent, std::string picture, int order, Vec2 position, float scale) {
  // The picture's name also names the node, so it is copied here before it is moved into the
  // sprite.
  Node& prop = parent.AddChild(picture);
  prop.Add<Sprite>(std::move(picture), order);
  prop.position = position;
  prop.scale = Uniform(scale);
  return prop;
}

Node& BuildNight(Node& root) {
  constexpr Vec2 kStars[] = {{0.6f, 1.3f},  {-1.3f, 1.9f},  {-0.2f, 2.4f}, {1.5f, 2.9f},
                             {-1.9f, 3.6f}, {0.4f, 4.1f},   {1.9f, 0.9f},  {-2.2f, 0.7f},
                             {0.5f, -1.6f}, {-1.2f, -2.1f}, {1.4f, -3.2f}, {-0.7f, -3.9f}};
  Node& night = root.AddChild("Night");
  Prop(night, "title/spotlight", kNightOrder, {-0.43f, -0.32f}, 1);
  for (const Vec2 star : kStars) Prop(night, "effects/sparkle", kNightOrder, star, 0.3f);
  return night;
}

// The timeline moves the node that this answers, while the picture in it hops.
Node& BuildActor(Node& root, int doveNumber, float x, float scale) {
  Node& actor = root.AddChild("Actor");
  actor.position = {x, 0};
  // Bob works on the picture's own y, which rests at 0 inside the actor. The actor's y can
  // therefore be changed later, as for dove_3, without disturbing the hop.
  Bob(Prop(actor, DovePicture(doveNumber), kActorOrder, {}, scale), 0.04f, 0.45f);
  return actor;
}

// Answers the text and not the bubble. BuildIntro gets the bubble as the text's parent, so the
// label must stay a direct child of it.
Text& BuildBubble(Node& root, Vec2 position, float scale) {
  Node& bubble = root.AddCanvas("Bubble", kBubbleOrder, Node::Space::kWorldCanvas);
  bubble.position = position;
  bubble.scale = Uniform(scale);
  bubble.SetActive(false);
  Picture(bubble, "title/bubble", Centered(360, 240));
  return Label(bubble, "", Plain(104).Unwrapped(), {Center(300), Center(150, -20)});
}

void BuildIntro(Node& root, scene1& intro) {
  root.runtime().camera.size = 5;
  intro.black = Solid(root.AddCanvas("Cover", kCoverOrder, Node::Space::kWorldCanvas), kBlack,
                      Centered(2400, 2400));
  intro.night = BuildNight(root);

  // Small enough for the closest zoom on the narrowest screen.
  constexpr float kActorScale = 0.6f;
  intro.dove_1 = BuildActor(root, 1, 0, kActorScale);
  intro.dove_2 = BuildActor(root, 1, -0.95f, kActorScale);
  // Turns the whole actor round. The mirroring is on the outer node, so it does not touch the
  // scale of the picture inside.
  intro.dove_2->scale.x = -1;
  intro.dove_2->SetActive(false);
  intro.dove_3 = BuildActor(root, 2, -0.43f, 0.9f);
  intro.dove_3->position.y = 0.15f;
  // The hearts hang on the actor, so they move, show and hide with it. Their loops of 0.9 and 0.7
  // seconds keep them from bobbing in step.
  Bob(Prop(*intro.dove_3, "effects/heart", kActorOrder, {0.45f, 0.7f}, 0.6f), 0.1f, 0.9f);
  Bob(Prop(*intro.dove_3, "effects/heart", kActorOrder, {-0.55f, 0.6f}, 0.4f), 0.1f, 0.7f);
  intro.dove_3->SetActive(false);
  // Hands over the function itself for the timeline to call; no smoke is made here.
  intro.smoke = BuildSmoke;

  intro.guText1 = BuildBubble(root, {0, 0.62f}, 0.24f);
  intro.goo1 = intro.guText1->node().parent();
  intro.guText2 = BuildBubble(root, {-0.8f, 0.82f}, 0.42f);
  intro.goo2 = intro.guText2->node().parent();
}

void BuildTitle(Node& root, scene1& intro) {
  // Stays hidden at first, which also holds back the Start of the TitleDoves added below.
  intro.meadow = root.AddHiddenChild("Meadow");
  Prop(*intro.meadow, "scenery/title", kBackgroundOrder, {}, 0.8f);
  intro.meadow->Add<TitleDoves>();

  Node& canvas = root.AddCanvas("Canvas", kFieldCanvas);
  intro.nameImage = Picture(canvas, "title/emblem", Centered(1050, 420));
  Node& name = intro.nameImage->node();
  Label(name, Term(root, "Featherfield"), Outlined(116, kSun).Unwrapped(),
        {Center(700), Center(170, 0)});
  // The title text is a child of the emblem, so hiding this one node hides both.
  name.SetActive(false);

  // A hidden place 600 wide and 180 high, centred at 0.8 of the canvas height.
  intro.startButton = canvas.AddHiddenChild("Start", {Center(600), At(0.8f, 180)});

  intro.versionText = Label(canvas, "", Outlined(30).Aligned(Align::kEnd).Unwrapped(),
                            {Right(24, 500), Bottom(20, 50)});
}

}  // namespace

// Needs a DataManager to be registered already, as its node is used without a check.
// BuildLogoScene creates one.
void BuildLoadingScene(Node& root) {
  // Here and not in the logo scene, whose builder does not know the language yet.
  BuildSaveNotice(root.runtime().Instance<DataManager>()->node());

  scene1& intro = root.AddChild("Intro").Add<scene1>();
  BuildIntro(root, intro);
  BuildTitle(root, intro);
  BuildAccountStartUp(root, intro);
}

}  // namespace featherfield
