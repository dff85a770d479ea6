#include "platform/services/advert_networks.h"
#include "scenes/main/main_scene.h"

namespace featherfield {
namespace {

constexpr float kCardSeconds = 3;

// Stands where an advert would, for as long as one takes.
class PlaceholderCard : public Component {
 public:
  explicit PlaceholderCard(AdvertCard& card) : card_(card) {}

  Handle<Node> dialog;
  Handle<Image> progress;

  void CloseAdvertEarly() { card_.TakeDown(false); }

 private:
  void Update() override {
    // Goes back to 0 while the card is down, so each showing starts with an empty bar. After 1.5
    // of the 3 seconds the bar is half full.
    seconds_ = card_.IsUp() ? seconds_ + runtime().time().realDelta : 0;
    if (seconds_ >= kCardSeconds) card_.TakeDown(true);
    progress->fillAmount = static_cast<float>(seconds_) / kCardSeconds;
    // Asked again after TakeDown, so the dialog can close in the same frame.
    dialog->SetActive(card_.IsUp());
  }

  AdvertCard& card_;  // A service, so it outlives the run.
  double seconds_ = 0;
};

}  // namespace

void BuildAdvertCard(MainScene& scene) {
  AdvertCard* const card = scene.root.runtime().services().firstAdverts.Card();
  // Without a card nothing is built, not even the canvas.
  if (!card) return;
  PlaceholderCard& placeholder = scene.Add<PlaceholderCard>(*card);
  const Frame dialog =
      Dialog(scene.root.AddCanvas("AdvertCanvas", kCoverCanvas), scene.Term("임시 광고"), 600);
  placeholder.dialog = dialog.node;
  Picture(dialog.body, "icons/advert", {Center(190), Top(10, 190)});
  Label(dialog.body, scene.Term("진짜 광고가 아닌 임시 화면이에요.\n3초만 기다리면 보상을 받아요."),
        Plain(36), {Stretch(), Top(210, 160)});
  placeholder.progress = Bar(dialog.body, kSun, {Stretch(60), Top(390, 44)});
  TextButton(dialog.body, kCreamButton, scene.Term("보상 없이 닫기"), {Center(620), Bottom(0, 124)},
             BIND(placeholder, CloseAdvertEarly));
  // The button above is a plain TextButton and leaves the back key free, so the key is bound here.
  CloseButton(dialog, BIND(placeholder, CloseAdvertEarly));
}

}  // namespace featherfield
