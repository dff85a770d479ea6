#pragma once

#include <vector>

#include "core/game_component.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace featherfield {

struct MutantSummaryObj {
  Handle<Image> mutantImage;
  Handle<Text> abilityText;
  Handle<Button> btn;
};

// Lists the ability of every mutant. It sits on its popup, and is filled whenever that opens.
class MutantSummary : public GameComponent {
 public:
  std::vector<MutantSummaryObj> mutantSummaryObjs;  // By dove index.

 private:
  void OnEnable() override { MutantSummary_Update(); }
  void MutantSummary_Update();
};

}  // namespace featherfield
