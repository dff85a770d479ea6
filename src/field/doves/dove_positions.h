#pragma once

#include <vector>

#include "core/game_component.h"

namespace featherfield {

// Where the doves stand: lining them up, and remembering their places for the next start.
class DovePositions : public GameComponent {
 public:
  void OnSortBtnClick();
  // Lays the shown field's doves out in a grid, highest level first.
  void PositionReset();
  // Stores the places in the order that the field is rebuilt in. Whatever adds, removes or drops
  // a dove calls it, so that the places reach the store in the same commit as the counts.
  void DovePosSave();

 private:
  void OnPause() override { DovePosSave(); }
  void OnQuit() override { DovePosSave(); }

  std::vector<Node*> DovesByLevel() const;
};

}  // namespace featherfield
