/*
 * Builds the loading cover on a canvas of its own, with a bobbing dove above a line of text, and
 * hands its node to LoadingCover.
 */
#include "shell/loading_cover.h"

#include "core/tables/dove_data.h"
#include "scenes/main/main_scene.h"

namespace featherfield {

void BuildLoadingCover(MainScene& scene) {
  Node& cover = Solid(scene.root.AddCanvas("CoverCanvas", kCoverCanvas), kCream).node();
  scene.Add<LoadingCover>().Loading_ui = cover;
  Bob(Picture(cover, DovePicture(1, DovePose::kPecking), Centered(320, 320)).node(), -24, 0.5f);
  Label(cover, scene.Term("둘기들을 부르는 중"), Plain(42, kPlum), {Stretch(40), Center(80, 200)});
}

}  // namespace featherfield
