/*
 * Builds the cover that slides across when the field changes: a clipped picture of the old view,
 * and a flock with a bank of clouds. The nodes go to FieldSlide, which has a handle to the panel,
 * the screenshot and the flock. Clouds and riders are placed from kSeam, so moving the seam moves
 * them together.
 */
#include "shell/field_slide.h"

#include "core/tables/dove_data.h"
#include "scenes/main/main_scene.h"

namespace featherfield {
namespace {

// Where the old view ends, seen from the flock. A bank of cloud hides the cut.
constexpr float kSeam = kCanvasWidth - FieldSlide::kDistance / 2;

struct Rider {
  int dove;
  float ahead;   // Of the seam, in canvas pixels.
  float height;  // As a fraction of the screen's.
};
// Ahead is positive to the right of the seam: 860 leads, and -880 brings up the rear.
constexpr Rider kRiders[] = {{1, 860, 0.48f},  {2, 640, 0.27f},  {3, 640, 0.70f},
                             {4, 60, 0.16f},   {5, 0, 0.50f},    {6, 60, 0.84f},
                             {7, -640, 0.32f}, {8, -660, 0.72f}, {3, -880, 0.52f}};

// A white strip 440 wide covers the seam itself, and pairs of puffs roughen its sides. Nine puffs
// divide the height into eighths, from 0 to 1; their reach alternates between 230 and 170 to keep
// the outline uneven.
void AddCloudBank(Node& flock) {
  constexpr int kPuffs = 9;  // Enough to overlap on the tallest screen.
  Solid(flock, kWhite, {Center(440, kSeam), Stretch()});
  for (int i = 0; i < kPuffs; ++i) {
    const float height = static_cast<float>(i) / (kPuffs - 1);
    const float reach = i % 2 == 0 ? 230 : 170;
    for (const float side : {-reach, reach}) {
      Picture(flock, "effects/puff", {Center(460, kSeam + side), At(height, 460)});
    }
  }
}

void AddRider(Node& flock, const Rider& rider) {
  Node& node = flock.AddChild("Rider", {Center(340, kSeam + rider.ahead), At(rider.height, 340)});
  node.ignoresPointer = true;
  // The negative scale mirrors the dove, and leaves its cloud as it is.
  Picture(node, DovePicture(rider.dove)).node().scale.x = -1;
  Picture(node, "effects/cloud", {Center(300), Bottom(-30, 150)});
  // The last value grows with the dove's number, from 0.44 for dove 1 to 0.72 for dove 8, so that
  // the riders do not bob in step.
  Bob(node, -40, 0.4f + 0.04f * static_cast<float>(rider.dove));
}

}  // namespace

void BuildFieldSlide(MainScene& scene) {
  FieldSlide& slide = scene.Add<FieldSlide>();
  Node& panel = scene.root.AddCanvas("SlideCanvas", kCoverCanvas)
                    .AddHiddenChild("Slide", Whole())
                    .AddChild("Panel", Whole());
  slide.ChangeScene_panel = panel;

  Node& window = panel.AddChild("Window", {Center(FieldSlide::kDistance), Stretch()});
  window.clipsChildren = true;
  // Starts without a picture; the slide fills it through this handle.
  slide.ChangeScene_screenShot = Picture(window, "", {Center(kCanvasWidth), Stretch()});
  slide.ChangeScene_screenShot->fit = Image::Fit::kCover;

  Node& flock = panel.AddChild("Flock", Whole());
  slide.ChangeScene_doves = flock;
  AddCloudBank(flock);
  for (const Rider& rider : kRiders) AddRider(flock, rider);
}

}  // namespace featherfield
