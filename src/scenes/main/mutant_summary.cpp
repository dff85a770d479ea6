/*
 * Builds the popup that lists the mutants' abilities, one row for each number. MutantSummary gets
 * each row's dove, text and button, a PictureQueue gets the dove pictures to fill, and a
 * Silhouette on each tile swaps in a plain shape while the dove is hidden. Pressing a row opens
 * that number in MutantPopup.
 */
#include "progression/book/mutant_summary.h"

#include "core/app/data_manager.h"
#include "core/tables/resources_manager.h"
#include "progression/book/mutant_popup.h"
#include "scenes/kit/picture_queue.h"
#include "scenes/main/book.h"
#include "shell/panels.h"

namespace featherfield {
namespace {

// Pure red needs a darker ground than the pill's plum.
constexpr Color kNight{0.5f, 0.42f, 0.58f, 1};

// Until its mutant is found, the tile shows the plain dove's shape, as the book does.
class Silhouette : public Component {
 public:
  Silhouette(const Node& dove, Node& shape) : dove_(dove), shape_(shape) {}

 private:
  // Checked on every update, so whoever shows or hides the dove need not know about the shape. It
  // reads the dove's own flag, so a hidden parent does not bring the shape out.
  void Update() override { shape_.SetActive(!dove_.activeSelf()); }

  // Both nodes are children of the tile that carries this component, so the references stay good
  // as long as the tile keeps them.
  const Node& dove_;
  Node& shape_;
};

}  // namespace

void BuildMutantSummary(MainScene& scene) {
  const Frame dialog = scene.AddPopup(PANEL_NAME::POP_UP__MUTANT_SUMMARY, "능력 모아보기", 1240);
  CloseButton(dialog, BIND(scene.Get<Panels>(), MutantSummaryDisAcativePanel));
  MutantSummary& summary = dialog.node.Add<MutantSummary>();
  ScrollList& list = List(dialog.body, Whole());
  ShowOnceOpen(list.node());
  PictureQueue& pictures = QueuePictures(list, 1);

  // Read while the scene is being built, so DataManager must already have its RM by then.
  const int count = scene.root.runtime().Instance<DataManager>()->RM->LastDoveNumber();
  // Numbers start at 1 but the entries of mutantSummaryObjs at 0, so number 5 is found at index 4.
  for (int number = 1; number <= count; ++number) {
    Node& row = list.AddRow("Ability", 136);
    Button& button =
        PushButton(row, kShade, Whole(), BIND(scene.Get<MutantPopup>(), DogamSet, number));
    PlateOf(button).color = kNight;
    Node& tile = Plate(*button.face, kTile, {Left(12, 112), Center(112)}).node();
    Image& shape = DovePortrait(tile, DovePicture(1), Whole(6));
    shape.color = kBlack.WithAlpha(0.14f);
    // Takes the same place as the shape and is drawn over it.
    Image& dove = DovePortrait(tile, "", Whole(6));
    tile.Add<Silhouette>(dove.node(), shape.node());
    Label(*button.face, std::to_string(number), Plain(30, kSand), {Left(128, 76), Stretch()});
    Text& ability =
        Label(*button.face, "", Plain(34).Aligned(Align::kStart), {Stretch(212, 20), Stretch(8)});
    summary.mutantSummaryObjs.push_back({dove, ability, button});
    pictures.Add(row, dove);
  }
}

}  // namespace featherfield
