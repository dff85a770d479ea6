#include "core/tables/dove_data.h"
#include "scenes/main/main_scene.h"

namespace featherfield {
namespace {

// Hides the scene until its counters and its field are right.
class LoadingCover : public GameComponent {
  void Update() override {
    if (PF().Basic_updatePhase == UPDATE_PHASE::UPDATE) node().SetActive(false);
  }
};

}  // namespace

void BuildLoadingCover(MainScene& scene) {
  Node& cover = Solid(scene.root.AddCanvas("CoverCanvas", kCoverCanvas), kCream).node();
  Picture(cover, DovePicture(1, DovePose::kPecking), Centered(320, 320));
  cover.Add<LoadingCover>();
}

}  // namespace featherfield
