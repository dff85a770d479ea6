/*
 * Checks the tools that other tests play the game with: looking, tapping, scrolling, dragging,
 * killing and quitting, and the scripted random numbers. Driving opens a one-scene game whose
 * buttons call a Stall, and the Stall leaves its traces in the save. A test therefore acts through
 * the driver and then reads the store to learn what reached the game and what was kept.
 */
#include <gtest/gtest-spi.h>

#include <stdexcept>
#include <utility>

#include "platform/base/log.h"
#include "platform/scene/collider.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/scroll_list.h"
#include "platform/widgets/text.h"
#include "support/journey.h"

namespace featherfield {
namespace {

using testing::ElementsAre;
using testing::Field;

// The default of -1 is no item on sale, so it shows that nothing was bought.
constexpr SaveKey<int> kBought{"Bought", -1};
constexpr SaveKey<bool> kQuit{"Quit"};
constexpr SaveKey<bool> kDestroyed{"Destroyed"};

class Stall : public Component {
 public:
  void Buy(int item) { store().SetAndSave(kBought, item); }
  void Leave() { runtime().RequestQuit(); }
  void Ring() { runtime().services().audio.PlayEffect("no_such_sound"); }

 private:
  // Set alone does not commit. Both marks stay unset after a kill, which tells it from a quit.
  void OnQuit() override { store().Set(kQuit, true); }
  void OnDestroy() override {
    store().Set(kDestroyed, true);
    store().Commit();
  }
};

class Driving : public Journey {
 protected:
  // Starts a game whose one scene is a canvas with a stall, and whatever `build` adds to it.
  void Open(std::function<void(Node& canvas, Stall& stall)> build) {
    // The scene owns the builder, because a test that starts the game a second time has it run
    // again.
    options.scenes = {{"Market", [build = std::move(build)](Node& root) {
                         Node& canvas = root.AddCanvas("Canvas", 0);
                         build(canvas, canvas.Add<Stall>());
                       }}};
    Start();
  }

  static Button& AddButton(Node& parent, Place place, Action action) {
    Button& button = parent.AddChild("Button", place).Add<Button>();
    button.onClick.Add(std::move(action));
    return button;
  }
};

auto Named(const char* name) { return Field(&Screen::Spot::name, name); }

TEST_F(Driving, LookListsOnlyWhatATapWouldReach) {
  Open([](Node& canvas, Stall& stall) {
    AddButton(canvas, {Left(0, 400), Top(0, 100)}, BIND(stall, Buy, 1));
    // This leaves the button's last 10 of 400 units free, and that is enough for a tap.
    canvas.AddChild("AllButASliver", {Left(0, 390), Top(0, 100)}).Add<Image>();
    AddButton(canvas, {Left(0, 400), Top(200, 100)}, BIND(stall, Buy, 2));
    canvas.AddChild("Cover", {Left(0, 400), Top(200, 100)}).Add<Image>();
    AddButton(canvas, {Left(0, 400), Top(400, 100)}, BIND(stall, Buy, 3)).interactable = false;
    // Reaches from -500 to -100, wholly left of the canvas.
    AddButton(canvas, {Left(-500, 400), Top(600, 100)}, BIND(stall, Buy, 4));
    // Acts on release, not on click, and must be listed all the same.
    canvas.AddChild("Held", {Left(0, 400), Top(800, 100)})
        .Add<Button>()
        .onRelease.Add(BIND(stall, Buy, 5));

    for (const auto& [name, position] :
         {std::pair{"Free", Vec2{2, -2}}, {"Covered", {-3, 5.9f}}, {"Away", {20, 0}}}) {
      Node& thing = canvas.parent()->AddChild(name);
      thing.position = position;
      thing.Add<Collider>(0.2f);
    }

    canvas.AddChild("Plain", Centered(400, 80)).Add<Text>("<size=30>Seeds</size>", TextStyle{});
    // Far too small a box for its text. The text is still listed, but ExpectAllTextsFit must name
    // it.
    canvas.AddChild("Tight", Centered(30, 20)).Add<Text>("Sunflower seeds", TextStyle{});
    canvas.AddChild("Clear", Centered(400, 80)).Add<Text>("Clear", TextStyle{}).color = kClear;
  });

  const Screen screen = driver().Look();
  EXPECT_THAT(screen.buttons, ElementsAre(Named("Buy:1"), Named("Buy:5")));
  EXPECT_THAT(screen.things, ElementsAre(Named("Free")));
  // The clear text is left out, and "Seeds" comes without its size tag.
  ASSERT_EQ(screen.texts.size(), 2);
  EXPECT_EQ(screen.texts[0].text, "Seeds");
  EXPECT_TRUE(screen.texts[0].fits);
  EXPECT_NONFATAL_FAILURE(ExpectAllTextsFit(), "Sunflower seeds");

  Tap("Buy:1");
  EXPECT_EQ(store().Get(kBought), 1);
}

TEST_F(Driving, AKillKeepsOnlyWhatWasCommittedAndAQuitKeepsEverything) {
  Open([](Node& canvas, Stall& stall) {
    AddButton(canvas, {Cell(0, 2), Stretch()}, BIND(stall, Buy, 1));
    AddButton(canvas, {Cell(1, 2), Stretch()}, BIND(stall, Leave));
  });
  Tap("Buy:1");
  // Not committed, so the kill loses it and the 1 saved by the tap comes back.
  store().Set(kBought, 2);
  driver().Kill();
  EXPECT_EQ(store().Get(kBought), 1);
  EXPECT_FALSE(store().Get(kQuit) || store().Get(kDestroyed));

  Start();
  store().Set(kBought, 3);
  Tap("Leave");
  EXPECT_FALSE(driver().IsRunning());
  EXPECT_EQ(store().Get(kBought), 3);
  EXPECT_TRUE(store().Get(kQuit) && store().Get(kDestroyed));
}

TEST_F(Driving, AnErrorInTheGameEndsTheRunUncommitted) {
  Open([](Node& canvas, Stall& stall) {
    // Buy is added before Ring, so the purchase is already set when the missing sound throws. Its
    // save must not have reached the disk by then, hence the -1 below.
    AddButton(canvas, Whole(), BIND(stall, Buy, 1)).onClick.Add(BIND(stall, Ring));
  });
  EXPECT_THROW(Tap("Buy:1"), FatalError);
  EXPECT_FALSE(driver().IsRunning());
  EXPECT_EQ(store().Get(kBought), -1);
}

TEST_F(Driving, FindsARowAboveOrBelowInAPanelThatIsStillSlidingIn) {
  Open([](Node& canvas, Stall& stall) {
    auto& list = canvas.AddChild("List", Centered(800, 600)).Add<ScrollList>();
    for (int item = 0; item < 40; ++item) {
      AddButton(list.AddRow("Row", 150), Centered(200, 60), BIND(stall, Buy, item));
    }
    // The list starts far above its place and is still moving when the first ScrollTo looks for a
    // row.
    list.node().position.y = 2000;
    list.node().Animate().MoveLocal({}, 0.3f);
  });
  // The first row, then the last, then one back up, so the list has to scroll both ways; only
  // about four rows of 150 fit into its 600.
  for (const int item : {0, 39, 7}) {
    ScrollTo("Buy:" + std::to_string(item));
    Tap("Buy:" + std::to_string(item));
    EXPECT_EQ(store().Get(kBought), item);
  }
  // A row that does not exist must both throw and report a failure that tells which buttons were
  // there.
  EXPECT_NONFATAL_FAILURE(EXPECT_THROW(ScrollTo("Buy:40"), testing::AssertionException), "Buy:39");
}

TEST_F(Driving, DragsOneOfTwoLikeThingsOntoTheOther) {
  Open([](Node& canvas, Stall& stall) {
    for (const int side : {-2, 2}) {
      Node& dove = canvas.parent()->AddChild("DOVE1");
      dove.position.x = static_cast<float>(side);
      // Both things share a name, so the side passed to Buy tells which one was let go.
      dove.Add<Collider>(0.5f).onRelease.Add(BIND(stall, Buy, side));
    }
  });
  DragOnto("DOVE1", "DOVE1");
  EXPECT_EQ(store().Get(kBought), -2);
  // The pointer ends on the second one: equal names mean the first is dragged onto the next.
  EXPECT_EQ(runtime().input().position, Things("DOVE1").at(1));
}

TEST(ScriptedRandom, OtherDrawsPassATiedValueByAndAnImpossibleOneThrows) {
  ScriptedRandom random(1);
  random.NextInt({0, 1000}, 9);
  random.NextInt(3);
  random.NextFloat(0.25f);
  // The 9 is tied to the range 0 to 1000, so this draw passes it by and takes the untied 3. The
  // next finds nothing meant for it and is left to chance.
  EXPECT_EQ(random.Int(0, 4), 3);
  EXPECT_LT(random.Int(0, 4), 4);
  EXPECT_EQ(random.Int(0, 1000), 9);
  EXPECT_EQ(random.Float(0, 1), 0.25f);
  EXPECT_EQ(random.Pending(), 0);

  // The upper bound is exclusive. A tied value is checked when it is scripted, an untied one only
  // when a draw brings its range.
  EXPECT_THROW(random.NextInt({0, 10}, 10), std::logic_error);
  random.NextInt(7);
  EXPECT_THROW(random.Int(0, 7), std::logic_error);
}

}  // namespace
}  // namespace featherfield
