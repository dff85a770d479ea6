#pragma once

#include <vector>

#include "core/game_component.h"
#include "progression/book/dogam_button.h"

namespace featherfield {

// One page of entries. It sets itself up over the main scene's first frames, a step in each.
class DogamManager : public GameComponent {
 public:
  // The dove index of a page's first entry. The mutants' page runs through both seasons.
  enum SEASON { SEASON1 = 0, SEASON2 = MAX_DOVE_COUNT };

  DogamManager(SEASON season, bool isMutant) : Basic_season(season), Basic_isMutant(isMutant) {}

  std::vector<Handle<DogamButton>> Basic_btns;
  Handle<Node> Basic_mark;  // On the page's tab.

  int EntryCount() const;
  bool Basic_isInit() const { return Basic_phase == Phase::kReady; }
  // Refreshes the page's mark and the book's. False while the book does not answer yet.
  bool Basic_Enable();

 private:
  enum class Phase { kBuild, kMarks, kReady };

  void Update() override;
  void Build();
  DogamButton* Basic_GetButton(int index) const;

  SEASON Basic_season;
  bool Basic_isMutant;
  Phase Basic_phase = Phase::kBuild;
};

}  // namespace featherfield
