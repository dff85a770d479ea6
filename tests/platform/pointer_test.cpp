/*
 * Sends presses, moves, wheel turns and keys through the runtime and notes which button or
 * collider answers. Watch() hooks a target's events up to the diary, so one string shows who was
 * hit and in what order. The scroll list tests build on the same fixture, with watched buttons as
 * rows, to see when a press is a tap and when it becomes a drag.
 */
#include <gmock/gmock.h>

#include "platform/scene/collider.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/scroll_list.h"
#include "support/probe.h"
#include "support/stage.h"

namespace featherfield {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The centre of the window, which is also where the camera sees the world's origin. A default
// button and a thing at the origin both lie under it.
constexpr Vec2 kMiddle{540, 960};
constexpr Vec2 kCorner{50, 50};

class PointerTest : public testing::Test, public Diary, public Stage {
 protected:
  // Has every event of the target noted as "node.event".
  template <typename T>
  T& Watch(T& target) {
    for (const auto& [actions, event] : {std::pair{&target.onPress, ".press"},
                                         {&target.onLeave, ".leave"},
                                         {&target.onEnter, ".enter"},
                                         {&target.onRelease, ".release"},
                                         {&target.onClick, ".click"}}) {
      // The word is put together now and copied into the action, so a later change of the node's
      // name doesn't alter the notes.
      actions->Add({"", target, [this, word = target.node().name + event] { Note(word); }});
    }
    return target;
  }
  Button& AddButton(const char* name, Place place = Centered(200, 200)) {
    return Watch(canvas.AddChild(name, place).Add<Button>());
  }
  Collider& AddThing(const char* name, Vec2 position = {}) {
    Node& node = root().AddChild(name);
    node.position = position;
    return Watch(node.Add<Collider>(1.0f));
  }

  Node& canvas = root().AddCanvas("Canvas", 0);
};

TEST_F(PointerTest, AButtonKeepsThePointerAndClicksOnlyWhenReleasedOverIt) {
  // Lies under kCorner. It gets no event from the moves and releases there, because a holds the
  // pointer.
  AddButton("other", {Left(0, 100), Top(0, 100)});
  Button& button = AddButton("a");
  button.face = button.node().AddChild("Face", Whole());
  // The image covers the button, yet a press on it still has to reach the button.
  button.face->Add<Image>();

  Press(kMiddle);
  // The face is shifted while the button is held with the pointer over it, and returns when the
  // pointer leaves.
  EXPECT_GT(button.face->position.y, 0);
  Move(kCorner);
  EXPECT_EQ(button.face->position.y, 0);
  Release(kMiddle);
  // The release at the middle follows a move to the corner, so it brings an enter of its own
  // before the click.
  EXPECT_EQ(Take(), "a.press a.leave a.enter a.release a.click");
  Press(kMiddle);
  Release(kCorner);
  EXPECT_EQ(Take(), "a.press a.leave a.release");
}

TEST_F(PointerTest, TheTopmostWidgetTakesThePointerFromButtonsAndTheField) {
  AddThing("dove");
  Button& button = AddButton("a");
  Node& cover = root().AddCanvas("Above", 1).AddChild("Cover", Whole());
  // Even a fully transparent image takes the pointer.
  cover.Add<Image>().color = kClear;
  const auto tap = [this] {
    Press(kMiddle);
    if (runtime().input().pressedField) Note("field");
    Release(kMiddle);
    return Take();
  };

  EXPECT_EQ(tap(), "");
  cover.ignoresPointer = true;
  EXPECT_EQ(tap(), "a.press a.release a.click");
  button.interactable = false;
  // A button that can't be used still covers the dove and the field.
  EXPECT_EQ(tap(), "");
  button.node().SetActive(false);
  EXPECT_EQ(tap(), "dove.press field dove.release dove.click");
}

TEST_F(PointerTest, APressThatIsCutShortLeavesAndNeverClicks) {
  // Three ways to end a press early: the system cancels it, the button is switched off, or its
  // node is hidden.
  const std::function<void(Button&)> cuts[] = {
      [this](Button&) {
        Send(PointerEvent{PointerEvent::Kind::kCancel, kMiddle});
      },
      [](Button& held) { held.interactable = false; },
      [](Button& held) { held.node().SetActive(false); }};
  for (const auto& cut : cuts) {
    // Buttons from earlier rounds stay where they are; the new one is added later and so lies on
    // top.
    Button& button = AddButton("a");
    Press(kMiddle);
    cut(button);
    Release(kMiddle);
    EXPECT_EQ(Take(), "a.press a.leave");
  }

  // Destruction waits for the end of the frame, so b still takes the press and is gone before the
  // release.
  AddButton("b").node().Destroy();
  Tap(kMiddle);
  EXPECT_EQ(Take(), "b.press");
}

TEST_F(PointerTest, EachFingerHoldsItsOwnButtonAndTogetherTheyAreOnePointer) {
  AddButton("a");
  AddButton("b", {Left(0, 100), Top(0, 100)});
  const InputState& input = runtime().input();

  Press(kMiddle, 1);
  EXPECT_TRUE(input.pressed);
  Press(kCorner, 2);
  // a is already held by finger 1, so finger 3 gets no press from it, and lifting finger 3 doesn't
  // release it.
  Press(kMiddle + Vec2{5, 5}, 3);
  EXPECT_FALSE(input.pressed);
  EXPECT_EQ(input.pointersDown, 3);
  EXPECT_EQ(input.position, kMiddle);
  Release(kMiddle, 3);
  Release(kMiddle, 1);
  EXPECT_FALSE(input.released);
  // The shared position passes to finger 2, the only one still down. released stays false until
  // that one lifts too.
  EXPECT_EQ(input.position, kCorner);
  Release(kCorner, 2);
  EXPECT_TRUE(input.released);
  EXPECT_EQ(Take(), "a.press b.press a.release a.click b.release b.click");
}

TEST_F(PointerTest, EventsQuickerThanAFrameAreEachSeenInAFrameOfTheirOwn) {
  // These go straight to the runtime without a frame in between, so all four are waiting when the
  // first frame runs.
  runtime().Send(PointerEvent{PointerEvent::Kind::kPress, kMiddle});
  runtime().Send(PointerEvent{PointerEvent::Kind::kRelease, kMiddle});
  runtime().Send(Key::kBack);
  runtime().Send(Key::kBack);
  for (int frame = 0; frame < 5; ++frame) {
    Frame();
    const InputState& input = runtime().input();
    Note(input.pressed ? "down" : input.released ? "up" : input.back ? "back" : "-");
  }
  EXPECT_EQ(Take(), "down up back back -");
}

TEST_F(PointerTest, TapsFollowTheCameraAndMissTheLetterbox) {
  // The view keeps the shape of 1080 by 1920, so at a height of 960 it is 540 wide and spans 730
  // to 1270. Camera size 4 is half the height, which makes 120 pixels a unit: a tap at (1000, 240)
  // lands on world (10, 2).
  renderer.window = {2000, 960};
  runtime().camera = {{10, 0}, 4};
  AddThing("dove", {10, 2});
  AddThing("outside", {16, 2});
  // Reaches far past the view's left edge, so the tap at 725 would hit it if the bars took taps;
  // 735 is just inside.
  AddButton("corner", {Left(-500, 600), Top(0, 100)});
  // The point at 1720 is exactly where "outside" would be, but it lies in the right-hand bar.
  for (const Vec2 point : {Vec2{1000, 240}, {1720, 240}, {735, 10}, {725, 10}}) Tap(point);
  EXPECT_EQ(Take(), "dove.press dove.release dove.click corner.press corner.release corner.click");
}

TEST_F(PointerTest, ThePointerPassesThroughAThingThatIgnoresIt) {
  // The food is nearer to the tap, and the dove's radius of 1 still covers it from half a unit
  // away.
  AddThing("dove", {0.5f, 0});
  AddThing("food").node().ignoresPointer = true;
  Press(kMiddle);
  EXPECT_EQ(Take(), "dove.press");
}

TEST_F(PointerTest, QueriesFindRunningCollidersNearestFirst) {
  Collider& far = AddThing("far", {3.5f, 0});
  // The scale's sign doesn't count: a radius of 1 becomes 2, so far covers x from 1.5 to 5.5.
  far.node().scale = {-2, 2};
  Collider& near = AddThing("near", {0, 1.5f});
  // Two radii of 1 reach 2, just short of 2.1.
  AddThing("beyond", {-2.1f, 0});
  AddThing("hidden").node().SetActive(false);
  AddThing("disabled").SetEnabled(false);
  // Left out of queries from this moment, although it exists until the frame ends.
  AddThing("doomed").node().Destroy();
  AddThing("point").radius = 0;

  EXPECT_THAT(Collider::OverlapCircle(runtime(), {}, 1), ElementsAre(&near));
  // From (0.6, 0) near's centre is 1.62 away, within 2, and far's is 2.9 away, within 3.
  EXPECT_THAT(Collider::OverlapCircle(runtime(), {0.6f, 0}, 1), ElementsAre(&near, &far));
  EXPECT_EQ(Collider::OverlapPoint(runtime(), {2, 0}), &far);
  EXPECT_EQ(Collider::OverlapPoint(runtime(), {}), nullptr);
}

// A list that shows four of its fifty rows, from 760 to 1160 in the window.
class ScrollListTest : public PointerTest {
 protected:
  ScrollListTest() {
    for (int i = 0; i < 50; ++i) {
      Node& row = list.AddRow(std::to_string(i), 100);
      row.Add<Image>(row.name, Image::Fit::kSliced);
      Watch(row.Add<Button>());
    }
    Frame();
  }

  // Drags the list up by 150 over three moves and lets go while still moving. The notes of the row
  // under the finger are dropped.
  void Flick() {
    Press({540, 1150});
    for (const float y : {1100.0f, 1050.0f, 1000.0f}) Move({540, y});
    Release({540, 1000});
    Take();
  }
  std::vector<std::string> RowsDrawn() {
    runtime().Draw();
    return renderer.Pictures();
  }

  ScrollList& list = canvas.AddChild("List", Centered(600, 400)).Add<ScrollList>();
};

TEST_F(ScrollListTest, AWobbleStillTapsButADragCancelsThePress) {
  // 1000 is 240 below the list's top at 760, which is row 2.
  Press({540, 1000});
  Release({540, 990});
  EXPECT_EQ(Take(), "2.press 2.release 2.click");
  EXPECT_EQ(list.offset(), 0);

  Press({540, 1000});
  Move({540, 930});
  // Holding still for a second uses up the speed, so the release starts no glide and the offset
  // stays at 70.
  Play(1);
  Release({540, 930});
  Play(1);
  EXPECT_EQ(Take(), "2.press 2.leave");
  EXPECT_EQ(list.offset(), 70);
}

TEST_F(ScrollListTest, GlidesToRestAfterAFlickEvenWhileGameTimeStands) {
  runtime().timeScale = 0;
  Flick();
  Play(3);
  const float rest = list.offset();
  // The drag accounts for 150 of this; the rest is glide, which runs although timeScale is 0.
  EXPECT_GT(rest, 500);
  Play(1);
  EXPECT_EQ(list.offset(), rest);

  list.inertia = false;
  Flick();
  Play(1);
  EXPECT_FLOAT_EQ(list.offset(), rest + 150);
}

TEST_F(ScrollListTest, ATapOrTheGameStopsAGlide) {
  Flick();
  const float caught = list.offset();
  Tap(kMiddle);
  Play(1);
  // The tap that catches the list must not click the row under it.
  EXPECT_EQ(Take(), "");
  EXPECT_EQ(list.offset(), caught);

  Flick();
  list.ScrollTo(0);
  Play(1);
  EXPECT_EQ(list.offset(), 0);
}

TEST_F(ScrollListTest, TheWheelScrollsTheUncoveredListUnderItWithinItsEnds) {
  Send(WheelEvent{kMiddle, -3});
  Send(WheelEvent{kCorner, 3});
  EXPECT_EQ(list.offset(), 0);
  Send(WheelEvent{kMiddle, 1000});
  // Fifty rows of 100 less the 400 that show.
  EXPECT_EQ(list.offset(), 4600);
  canvas.AddChild("Cover", Whole()).Add<Image>();
  Send(WheelEvent{kMiddle, -3});
  EXPECT_EQ(list.offset(), 4600);
}

TEST_F(ScrollListTest, OnlyWhatShowsOfItsRowsIsDrawnOrTapped) {
  list.ScrollTo(1050);
  // 1050 to 1450 is in view, so rows 10 and 14 show by half.
  EXPECT_THAT(RowsDrawn(), ElementsAre("10", "11", "12", "13", "14"));
  EXPECT_EQ(renderer.drawn[0].clip, Rect::Around(kMiddle, {600, 400}));
  // Row 10 spans 710 to 810, and this point is on the half cut off above 760.
  Tap({540, 750});
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(ScrollListTest, RowsThatAreHiddenOrDestroyedLeaveNoGapInAnyFrame) {
  list.content().child(0).SetActive(false);
  list.content().child(2).Destroy();
  // The row goes at the end of this frame, and the drawing right after it must already show the
  // others closed up.
  Frame();
  EXPECT_THAT(RowsDrawn(), ElementsAre("1", "3", "4", "5"));
}

}  // namespace
}  // namespace featherfield
