#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/game_component.h"
#include "core/tables/background_data.h"
#include "platform/services/language.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace featherfield {

class Prefs;

// The price as the card and the popup both show it, so one amount never reads as two: diamonds
// with every digit, silver feathers in their short form.
std::string PriceText(const BackgroundData& background, const Prefs& counters, Language language);

// The line that says what owning it gives.
std::string OwnersBonusLine(const BackgroundData& background, Localization& words);

// The widgets of the purchase popup.
struct PopUpBuyBG {
  // A place for one background of the set.
  struct Member {
    Handle<Node> node;
    Handle<Image> picture;
    Handle<Text> name;
    Handle<Node> ownedMark;
  };

  Handle<Node> node;
  Handle<Image> MySprite;
  Handle<Text> MyTitle;
  Handle<Text> MyCost;
  Handle<Text> MyEffect;
  Handle<Text> MySynergy;
  Handle<Text> synergyEffect;
  std::vector<Member> members;
  Handle<Text> NoMoneyText;
  Handle<Node> NoHave;        // The buy button.
  Handle<Node> HaveSeason01;  // The apply button while season 2 is closed.
  Handle<Node> HaveSeason02;  // One for each field once it is open.
};

// The popup that sells a background and, once it is owned, puts it on a field.
class BackgroundPurchase : public GameComponent {
 public:
  PopUpBuyBG popUp;

  void BackgroundBuy_Buy();
  void ChoseSeasonBackGround(bool IsSeasonOne);
  void BackgroundBuy_PopUpOff() { popUp.node->SetActive(false); }

 private:
  void Start() override;
  void BackgroundBuy_PopUpOn(const BackgroundData& background);
  void ShowSet();
  void ShowOffer();

  bool IsOwned() const;
  bool CostsDiamonds() const;
  std::int64_t Balance() const;
  bool CanBuy() const;
  // A label and the amount in the currency that buys this one.
  std::string CostLine(const char* term, std::int64_t amount) const;

  const BackgroundData* BackgroundBuy_data = nullptr;  // The tables outlive the scene.
};

}  // namespace featherfield
