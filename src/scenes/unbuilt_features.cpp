#include "scenes/unbuilt_features.h"

#include "core/app/data_manager.h"
#include "core/hub/prefs.h"

namespace featherfield {
namespace {

struct NoTrophies : Component, TrophyCounters {
  void Tro_NewDove() override {}
  void Tro_FoodCount() override {}
  void Tro_Mix() override {}
  void Tro_Cupid() override {}
  void Tro_Mimic() override {}
  void Tro_Dance() override {}
  void Tro_Egg() override {}
};

struct NoBook : Component, DiscoveryBook {
  void DogamSet(int) override {}
};

// With no pages to wait for, the loading cover drops as soon as the hub is running.
struct NoBookToWaitFor : GameComponent {
  void Awake() override {
    bus().Basic_SetEvent<MUTANT_DOVE___BASIC__IS_INITIAL>(
        *this, [this] { return PF().Basic_updatePhase == UPDATE_PHASE::UPDATE; });
  }
};

struct NoRepeatQuest : Component, RepeatQuestProgress {
  void UpdateRepeatQuestValue(RepeatQuestType, int) override {}
  void LoadRepeatQuest() override {}
  void SaveRepeatQuest() override {}
};

struct NoAdverts : Component, AdvertService, AdvertRewards {
  bool CheckRewardAdReady() const override { return false; }
  void TextCreate(AdvertReward) override {}
};

struct NoCloud : Component, CloudBackup {
  void SaveData() override {}
};

struct NoLeaderboards : Component, Leaderboards {
  void OnLeaderboardBtnClick() override {}
};

}  // namespace

void StandInForUnbuilt(DataManager& lifetime) {
  Node& node = lifetime.node();
  lifetime.repeatQuest = node.Add<NoRepeatQuest>();

  node.runtime().Instance<CloudBackup>() = node.Add<NoCloud>();

  node.runtime().Instance<Leaderboards>() = node.Add<NoLeaderboards>();
}

void StandInForUnbuilt(Prefs& hub) {
  Node& node = hub.node();
  hub.TP = node.Add<NoTrophies>();

  hub.book = hub.MD = node.Add<NoBook>();
  node.Add<NoBookToWaitFor>();

  NoAdverts& adverts = node.Add<NoAdverts>();
  hub.AD = adverts;
  hub.UA = adverts;
}

}  // namespace featherfield
