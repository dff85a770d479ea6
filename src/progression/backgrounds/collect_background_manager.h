#pragma once

#include <string>
#include <vector>

#include "core/game_component.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "progression/backgrounds/background_groups.h"

namespace featherfield {

class DogamBackground_Manager;

// One background of the collection.
struct MiniNodeBackGround {
  const BackgroundData* background;
  std::string groupTitle;
  BackgroundBadges badges;
};

// The background collection, on whose screen it sits: every background, owned or not, with a popup
// that says what it gives and where it comes from.
class CollectBackGroundManager : public GameComponent {
 public:
  std::vector<MiniNodeBackGround> cells;
  Handle<DogamBackground_Manager> bookPage;  // Shows behind the screen, so it is kept in step.

  Handle<Node> PopUp_ChoseBackGround;
  Handle<Node> PopUpObj_HaveThis;
  Handle<Node> PopUpObj_NoHave;
  Handle<Node> PopUpObj_OpenSeason2;
  Handle<Node> PopUpObj_OnlySeason1;
  Handle<Image> Img_BackName;
  Handle<Text> Txt_BackName;
  Handle<Text> Txt_HaveEffect;
  Handle<Text> Txt_HowGet;
  Handle<Text> Txt_Synergy;

  void OpenCollection() { node().SetActive(true); }
  void CloseCollection() { node().SetActive(false); }

  void PopUpOpen_ChoseBackGround(const std::string& name);
  void PopUpOff() { PopUp_ChoseBackGround->SetActive(false); }
  void ChoseSeasonBackGround(bool IsSeasonOne);

 private:
  void OnEnable() override { NodesSetting(); }
  void OnDisable() override { PopUpOff(); }
  void NodesSetting();

  std::string ChosedBackGround;
};

}  // namespace featherfield
