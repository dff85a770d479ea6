#pragma once

#include "core/game_component.h"
#include "core/upward_calls.h"
#include "progression/book/dove_card.h"

namespace featherfield {

// Presents a dove: when it is discovered, and whenever its entry in the book is pressed.
class NewDovePopup : public GameComponent, public DiscoveryBook {
 public:
  DoveCard card;

  void DogamSet(int doveNumber) override;
  void DogamPopup(int doveIndex) { Present(doveIndex, false); }
  void DogamPanelActive() { card.popup->SetActive(false); }

  bool IsShown() const { return card.popup->activeSelf(); }

 private:
  void Present(int doveIndex, bool isNew);
};

}  // namespace featherfield
