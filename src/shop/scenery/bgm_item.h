/*
 * Declares a music shop that keeps ownership as one saved flag per track, keyed by the track's
 * index in tracks.
 */
#pragma once

#include <vector>

#include "core/game_component.h"
#include "shop/scenery/offer_buttons.h"

namespace featherfield {

inline constexpr SaveKeyFamily<bool> kTrackOwned{"ISBGMBUY", false};

// The music shop.
class BGMItem : public GameComponent {
 public:
  std::vector<OfferButtons> tracks;

  void BuyBtn(int num);
  void SelectBtn(int num);

 private:
  void Start() override;
  void BGMStart();
};

}  // namespace featherfield
