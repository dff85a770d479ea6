/*
 * Draws small scenes through the fake renderer and checks which pictures reach it, in what order,
 * where and in what tint. Draw() renders once and returns the names; AreaDrawn() and
 * renderer.drawn look into that same frame until the next one replaces it. In the default window
 * of 1080 by 1920 a canvas unit is one pixel and a world unit is 120.
 */
#include <gmock/gmock.h>

#include <limits>
#include <stdexcept>

#include "platform/scene/sprite.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "support/stage.h"

namespace featherfield {
namespace {

using testing::ElementsAre;

class ViewTest : public testing::Test, public Stage {
 protected:
  static Node& AddSprite(Node& parent, const char* picture, int order = 0) {
    return parent.AddChild(picture).Add<Sprite>(picture, order).node();
  }
  static Image& AddImage(Node& parent, const char* picture, Place place = Centered(100, 100)) {
    return parent.AddChild(picture, place).Add<Image>(picture, Image::Fit::kSliced);
  }

  std::vector<std::string> Draw() {
    runtime().Draw();
    return renderer.Pictures();
  }
  // Ignores rotation, so it suits upright quads only. An index past the last picture throws.
  Rect AreaDrawn(std::size_t index) {
    const Quad& quad = renderer.drawn.at(index).quad;
    return Rect::Around(quad.center, quad.size);
  }

  Node& canvas = root().AddCanvas("Canvas", 0);
};

TEST_F(ViewTest, TheCanvasGrowsTallerButNeverWider) {
  AddImage(canvas, "whole", Whole());
  AddImage(canvas, "bar", {Stretch(), Bottom(0, 200)});
  const struct {
    Vec2 window;
    Rect canvas;
  } cases[] = {{{540, 960}, {{0, 0}, {540, 960}}},
               {{540, 1200}, {{0, 0}, {540, 1200}}},
               {{2000, 960}, {{730, 0}, {1270, 960}}},
               {{540, 2000}, {{0, 244}, {540, 1756}}}};
  // Each window gives half a pixel per canvas unit, so the bar of 200 is 100 pixels high. In the
  // wide one the canvas stays 540 wide and starts at (2000 − 540) / 2 = 730. In the tallest it
  // stops at 1512, 2.8 times its width, which leaves 244 above and below.
  for (const auto& [window, area] : cases) {
    renderer.window = window;
    Draw();
    EXPECT_EQ(AreaDrawn(0), area) << window.x << "x" << window.y;
    EXPECT_EQ(AreaDrawn(1), (Rect{{area.min.x, area.max.y - 100}, area.max}));
    EXPECT_EQ(renderer.drawn[0].clip, area);
  }
}

TEST_F(ViewTest, TheWorldDrawsBySortingOrderAndCanvasesByHierarchyOverIt) {
  AddImage(root().AddCanvas("Above", 1), "popup");
  Node& first = AddImage(canvas, "first").node();
  AddImage(first, "child");
  AddImage(canvas, "second");
  first.BringToFront();
  // The shadow's order of −1 puts it under its own parent: the order decides here, not the tree.
  AddSprite(AddSprite(root(), "dove", 500), "shadow", -1);
  AddImage(root().AddCanvas("Label", 7, Node::Space::kWorldCanvas), "label");
  AddSprite(root(), "grass");
  // The camera shows 1080 / 120 = 9 units across, so 20 is out of view.
  AddSprite(root(), "away").position.x = 20;
  AddSprite(root(), "hidden").SetActive(false);
  EXPECT_THAT(Draw(),
              ElementsAre("shadow", "grass", "label", "dove", "second", "first", "child", "popup"));
  EXPECT_THROW(first.AddCanvas("Nested", 2), std::logic_error);
}

TEST_F(ViewTest, ChildrenInheritTransformAndOpacity) {
  Node& dove = root().AddChild("Dove");
  dove.position = {1, 2};
  dove.scale = {-2, 2};
  dove.opacity = 0.5f;
  Node& wing = AddSprite(dove, "wing");
  wing.position = {1, 0};
  wing.opacity = 0.5f;
  Draw();
  // The wing lies at x = 1 + 1 × −2 = −1, y = 2. From the middle (540, 960) that is 120 pixels
  // left and 240 up.
  EXPECT_LT((renderer.drawn.at(0).quad.center - Vec2{420, 720}).Length(), 0.01f);
  EXPECT_LT((renderer.drawn[0].quad.size - Vec2{240, 120}).Length(), 0.01f);
  EXPECT_TRUE(renderer.drawn[0].quad.mirrorX);
  EXPECT_FALSE(renderer.drawn[0].quad.mirrorY);
  EXPECT_EQ(renderer.drawn[0].tint.a, 0.25f);

  dove.scale = {1, 1};
  dove.rotation = 90;
  Draw();
  // The sign turns because the screen's y axis points down.
  EXPECT_NEAR(renderer.drawn[0].quad.degrees, -90, 0.01f);
}

TEST_F(ViewTest, AHandleShowsWhileItsDrawerIsOffScreen) {
  Node& drawer = AddImage(canvas, "drawer", {Stretch(), Bottom(-500, 500)}).node();
  // It sticks out 80 units above a drawer that lies wholly below the screen, so it must be judged
  // by its own rectangle.
  AddImage(drawer, "handle", {Center(200), Top(-80, 80)});
  EXPECT_THAT(Draw(), ElementsAre("handle"));
}

TEST_F(ViewTest, AnImageFitsItsRectangleAndFillsFromTheLeft) {
  using enum Image::Fit;
  Image& image = AddImage(canvas, "picture", {Left(0, 240), Top(0, 240)});
  const struct {
    Image::Fit fit;
    float amount;
    Rect area;
    Rect part;
  } cases[] = {{kContain, 7, {{0, 60}, {240, 180}}, kUnitRect},
               {kContain, 0.25f, {{0, 60}, {60, 180}}, {{0, 0}, {0.25f, 1}}},
               {kCover, 1, {{0, 0}, {240, 240}}, {{0.25f, 0}, {0.75f, 1}}},
               {kSliced, 0.5f, {{0, 0}, {120, 240}}, kUnitRect}};
  // The picture is twice as wide as high. Contained in 240 by 240 it is 240 by 120, from y = 60;
  // covering takes 480 by 240, of which the middle half shows. The amount of 7 counts as 1, and
  // 0.25 cuts both area and part to a quarter.
  for (const auto& [fit, amount, area, part] : cases) {
    image.fit = fit;
    image.fillAmount = amount;
    Draw();
    EXPECT_EQ(AreaDrawn(0), area) << amount;
    EXPECT_EQ(renderer.drawn[0].part, part) << amount;
  }
  image.fillAmount = std::numeric_limits<float>::quiet_NaN();
  EXPECT_THAT(Draw(), ElementsAre());
}

TEST_F(ViewTest, ACopyLooksTheSameAndDoesNothing) {
  Node& dove = AddSprite(root(), "dove", 3);
  dove.position = {1, 1};
  dove.graphic()->color = kRed;
  dove.Add<Button>();
  AddSprite(dove, "hat").SetActive(false);
  AddSprite(dove, "glow").graphic()->SetEnabled(false);
  AddImage(dove.AddCanvas("Label", 4, Node::Space::kWorldCanvas), "badge").node().position.y = 60;
  Draw();
  const Rect badge = AreaDrawn(1);

  Node& copy = dove.CopyLook(root());
  // With the original gone, the pictures can only come from the copy.
  dove.Destroy();
  Frame();
  ASSERT_THAT(Draw(), ElementsAre("dove", "badge"));
  EXPECT_EQ(renderer.drawn[0].tint, kRed);
  EXPECT_EQ(AreaDrawn(1), badge);
  EXPECT_FALSE(copy.Get<Button>());
}

TEST_F(ViewTest, ACopyMayLieInsideItsOriginalAndLetsThePointerPassIfThatDoes) {
  Node& card = AddImage(canvas, "card").node();
  card.ignoresPointer = true;
  Node& slot = AddImage(card, "slot").node();
  // The copy goes into a part of what is being copied, and must not contain itself again.
  EXPECT_TRUE(card.CopyLook(slot).ignoresPointer);
  EXPECT_THAT(Draw(), ElementsAre("card", "slot", "card", "slot"));
}

TEST_F(ViewTest, ACaptureIsTheCanvasAsItIsNow) {
  renderer.window = {2000, 960};
  AddSprite(root(), "dove");
  Node& buttons = AddImage(canvas, "buttons").node();
  Draw();
  buttons.SetActive(false);
  // The last frame still held the buttons, so the capture has to render afresh.
  runtime().CaptureView("photo");
  EXPECT_THAT(renderer.captures["photo"].pictures, ElementsAre("dove"));
  EXPECT_EQ(renderer.captures["photo"].area, (Rect{{730, 0}, {1270, 960}}));
}

TEST_F(ViewTest, AHiddenPanelIsPreparedInTheFramesBeforeItIsShown) {
  AddImage(canvas, "field");
  Node& panel = canvas.AddHiddenChild("Panel", Centered(300, 300));
  panel.Add<Image>("frame", Image::Fit::kSliced);
  AddImage(panel, "icon");
  AddImage(panel.AddHiddenChild("Page"), "page");
  AddImage(canvas.AddHiddenChild("Other"), "other");
  runtime().PrepareWhileIdle(panel);

  // A round that runs out of time is repeated whole in the next frame; one that ends in time is
  // the last.
  renderer.runsOutOfTime = true;
  EXPECT_THAT(Draw(), ElementsAre("field"));
  EXPECT_THAT(renderer.prepared, ElementsAre("frame", "icon")) << "what it hides stays hidden";
  renderer.runsOutOfTime = false;
  Draw();
  EXPECT_THAT(renderer.prepared, ElementsAre("frame", "icon")) << "unfinished, so again";
  Draw();
  EXPECT_THAT(renderer.prepared, ElementsAre()) << "done";

  Node& gone = canvas.AddHiddenChild("Gone");
  AddImage(gone, "gone");
  runtime().PrepareWhileIdle(gone);
  gone.Destroy();
  Frame();
  Draw();
  EXPECT_THAT(renderer.prepared, ElementsAre());
}

}  // namespace
}  // namespace featherfield
