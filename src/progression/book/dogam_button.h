#pragma once

#include "core/game_component.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace featherfield {

class DogamManager;

// The diamonds that an entry pays, once.
struct DogamReward {
  Handle<Button> rewardBtn;  // Shown while they wait.
  Handle<Image> diaImage;    // Where their flight starts.
  Handle<Text> diaText;
  int dia = 0;
};

// One entry of the book: a dove, or its mutant.
class DogamButton : public GameComponent {
 public:
  Handle<DogamManager> page;
  Handle<Button> button;
  Handle<Image> Basic_doveSprite;
  Handle<Node> silhouette;  // Stands in for the picture until the discovery.
  Handle<Text> Basic_doveName;
  DogamReward Basic_dogamRewards;

  // `season` is the dove index of the page's first entry, and `num` this entry's place on it.
  void Basic_Initalize(int season, bool isMutant, int num);
  // Shows what the save says now.
  void Basic_Setting();
  bool ShowsItsDove() const { return button->interactable; }
  bool Basic_dogamRewardsActiveSelf() const {
    return Basic_dogamRewards.rewardBtn->node().activeSelf();
  }

  void Basic_OnClick();
  void Basic_ClaimReward();

 private:
  void Basic_CheckDogamReward();
  bool IsFound() const;
  bool IsRewardWaiting() const;
  SaveKey<bool> RewardKey() const;

  bool Basic_isMutant = false;
  int Basic_doveNumber = 0;  // A dove index: it counts from 0.
};

}  // namespace featherfield
