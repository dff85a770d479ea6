#pragma once

#include <cstdint>
#include <vector>

#include "core/game_component.h"
#include "core/hub/pending_reward.h"
#include "core/upward_calls.h"
#include "platform/widgets/text.h"

namespace featherfield {

inline constexpr SaveKey<bool> kDoveRefundDue{"diareturn", true};

class NewDoveBuy;

// The dove shop: season-1 doves for feathers, at a rising price, or for diamonds, at a fixed one.
class DoveBuy : public GameComponent, public DoveShop {
 public:
  struct Row {
    Handle<Node> node;
    Handle<Text> Txt_Explain;
    Handle<Text> Txt_Price_Coin;
    Handle<Text> Txt_Price_Dia;
  };

  Handle<NewDoveBuy> NDB;
  std::vector<Row> dove_Panel;  // By dove index.
  // Ends the list, and names the discovery that lengthens it.
  Handle<Node> hintRow;
  Handle<Text> hintText;

  void DoveCreate(int doveNumber) { Buy(doveNumber, Currency::kFeathers); }
  void DoveCreateDia(int doveNumber) { Buy(doveNumber, Currency::kDiamonds); }

  void DoveBuyPanel() override;
  void DoveBuyTextAll() override;

 private:
  void Awake() override;

  int HighestFound() const;
  std::int64_t FeatherPrice(int doveNumber);
  void DoveBuyText(int doveIndex);
  bool HasRoom(Currency currency) const;
  void Buy(int doveNumber, Currency currency);
  void DiaReturn();
};

// On the dove shop's panel: freshens it as it opens, and keeps its "not discovered" popup.
class NewDoveBuy : public Component {
 public:
  Handle<DoveBuy> DB;
  Handle<Node> PopUpNoPickUp;

  void NoPickUpOn() { PopUpNoPickUp->SetActive(true); }
  void NoPickUpOff();

 private:
  void OnEnable() override;
  void OnDisable() override { NoPickUpOff(); }
};

}  // namespace featherfield
