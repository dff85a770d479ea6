/*
 * Fills the rows in order by whether each mutant is found: a found one shows its ability and
 * picture and can be pressed, another shows question marks.
 */
#include "progression/book/mutant_summary.h"

#include "core/tables/dove_data.h"

namespace featherfield {

void MutantSummary::MutantSummary_Update() {
  constexpr Color kOwnedAbility{1, 0, 0, 1};
  int number = 0;
  for (const MutantSummaryObj& row : mutantSummaryObjs) {
    // Rows count from 0 and mutants from 1, hence the increment first.
    const bool found = HasMutant(++number);
    row.abilityText->SetText(found ? Localize("변종능력" + std::to_string(number)) : "???");
    row.abilityText->color = found ? kOwnedAbility : kWhite;
    row.mutantImage->picture = DovePicture(number, DovePose::kStanding, true);
    row.mutantImage->node().SetActive(found);
    row.btn->interactable = found;
  }
}

}  // namespace featherfield
