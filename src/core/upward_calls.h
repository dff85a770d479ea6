#pragma once

#include <string_view>

// What the core and the field ask of the folders above them where the bus has no key for it. Each
// interface is implemented up there and handed down by the scenes.

namespace featherfield {

class MutantAbilities {
 public:
  virtual ~MutantAbilities() = default;
  virtual void AbilitySwitch(int doveNumber) = 0;
};

class DoveShop {
 public:
  virtual ~DoveShop() = default;
  // Offers the doves that the discoveries so far allow.
  virtual void DoveBuyPanel() = 0;
  // Shows every price anew, after the discount has changed.
  virtual void DoveBuyTextAll() = 0;
};

class Season2Shop {
 public:
  virtual ~Season2Shop() = default;
  // Refreshes the rows that wait for a dove to be discovered.
  virtual void LevelSetting() = 0;
};

class FinalDoveCounter {
 public:
  virtual ~FinalDoveCounter() = default;
  virtual void LastDoveCount() = 0;
};

class BackgroundRewards {
 public:
  virtual ~BackgroundRewards() = default;
  // Applies what owning that background gives.
  virtual void Background_BackroundCheck(std::string_view name) = 0;
};

// Something that stands along the field's edge, and so moves when the screen changes.
class FieldEdgeLayout {
 public:
  virtual ~FieldEdgeLayout() = default;
  virtual void SetResolution() = 0;
};

class TrophyCounters {
 public:
  virtual ~TrophyCounters() = default;
  virtual void Tro_NewDove() = 0;
  virtual void Tro_FoodCount() = 0;
  virtual void Tro_Mix() = 0;
  virtual void Tro_Cupid() = 0;
  virtual void Tro_Mimic() = 0;
  virtual void Tro_Dance() = 0;
  virtual void Tro_Egg() = 0;
};

// One half of the collection book: the doves, or their mutants.
class DiscoveryBook {
 public:
  virtual ~DiscoveryBook() = default;
  // Shows the player what has just been discovered.
  virtual void DogamSet(int doveNumber) = 0;
};

enum class RepeatQuestType { MakeDove, CombineDove, PlayTime, DoveEat, MiniGame, Egg, BuyDove };

// The live repeat quest. It lives with the lifetime object, so it counts in every scene.
class RepeatQuestProgress {
 public:
  virtual ~RepeatQuestProgress() = default;
  virtual void UpdateRepeatQuestValue(RepeatQuestType type, int value) = 0;
  virtual void LoadRepeatQuest() = 0;
  virtual void SaveRepeatQuest() = 0;
};

class AdvertService {
 public:
  virtual ~AdvertService() = default;
  virtual bool CheckRewardAdReady() const = 0;
};

// What a finished advert pays.
enum class AdvertReward {
  kNone = -1,
  kDoubleFeathers,
  kDiamonds,
  kEggFeathers,
  kEggDiamonds,
  kEndlessFood,
  kDoubleSilverFeathers,
};

class AdvertRewards {
 public:
  virtual ~AdvertRewards() = default;
  // Rebuilds the caption of that reward's button.
  virtual void TextCreate(AdvertReward reward) = 0;

  AdvertReward adsNum = AdvertReward::kNone;  // What the advert under way will pay.
  bool eggDiaDouble = false;                  // The egg's diamond offer was drawn doubled.
};

// Whether a popup stands in front of the field, which a prompt that falls due waits behind.
class PopupWatch {
 public:
  virtual ~PopupWatch() = default;
  virtual bool IsPopupInFront() const = 0;
};

class CloudBackup {
 public:
  virtual ~CloudBackup() = default;
  // Starts a silent backup and returns at once.
  virtual void SaveData() = 0;

  bool isLoading = false;  // A backup or a restore is under way.
};

class Leaderboards {
 public:
  virtual ~Leaderboards() = default;
  virtual void OnLeaderboardBtnClick() = 0;
};

}  // namespace featherfield
