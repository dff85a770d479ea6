#pragma once

#include <string>
#include <vector>

#include "core/game_component.h"
#include "platform/scene/sprite.h"
#include "platform/widgets/image.h"
#include "shop/scenery/offer_buttons.h"

namespace featherfield {

inline constexpr SaveKeyFamily<bool> kPictureBought{"ISBGBUY", false};
inline constexpr SaveKey<bool> kPicturesRefunded{"Season1BGReward", false};

// The picture shop that the background list replaced. Its purchases give nothing, so only
// development builds show it; what a save has spent in it is paid back once, in every build.
class BackGround : public GameComponent {
 public:
  static constexpr int kPictureCount = 15;  // The first is free.

  std::vector<std::string> bgSpArr_0;
  // The browsed picture shows in both. The field gets its own back when the panels close.
  Handle<Sprite> backImage;
  Handle<Image> preview;
  OfferButtons buttons;
  Handle<Node> RewardPopUp;

  // 0 turns back, anything else on.
  void BG_Btn(int arrow);
  void BuyBtn();
  void SelectBtn();
  void RewardPopUpOff() { RewardPopUp->SetActive(false); }

 private:
  void Start() override;
  void Refund();

  int count = 0;  // The picture shown.
};

}  // namespace featherfield
