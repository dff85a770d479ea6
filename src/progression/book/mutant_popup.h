#pragma once

#include "core/game_component.h"
#include "core/upward_calls.h"
#include "progression/book/dove_card.h"

namespace featherfield {

// Presents a mutant, with the switch that dresses the doves of its level in its look. A dove and
// its mutant can be discovered by one merge: the dove goes first, and this waits for its turn.
class MutantPopup : public GameComponent, public DiscoveryBook {
 public:
  DoveCard card;
  Handle<Text> mutantChangeBtnText;

  void DogamSet(int doveNumber) override;
  void PopUp_DogamPopup(int doveIndex);
  void DogamPanelActive() { card.popup->SetActive(false); }
  void DoveChangeBtn();

  // Steps back, if it is shown, until the new-dove popup has closed.
  void GiveWay();

 private:
  void Start() override;
  void Update() override;
  void ShowCaption();

  int nowDogamDove = 0;  // A dove number.
  int discovered_ = 0;   // The mutant whose discovery is still to be celebrated.
  bool isWaiting_ = false;
};

}  // namespace featherfield
