#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_component.h"
#include "core/hub/modifiers.h"
#include "core/sound_manager.h"
#include "core/upward_calls.h"
#include "platform/widgets/text.h"

namespace featherfield {

class DoveMove;
class Egg;
class Food;

// No count of feathers goes above this.
inline constexpr std::int64_t kFeatherCap = 9'000'000'000'000'000'000;

// The red of a count that falls short: light enough to stand at over 3:1 on the plum pill that
// every flashing count sits on.
inline constexpr Color kShortfallRed = Color::Hex(0xff9a9a);

// Flashes a label red three times, each long enough to read. Two flashes may overlap; both end on
// white.
Routine FlashRed(Handle<Text> label);

// The main scene's hub: who is who, the modifiers, the counters and the warnings. All it holds is
// derived from the store when the scene starts. The order of that start is in scenes/main/.
class Prefs : public GameComponent, public Modifiers {
 public:
  // Who is who.
  Handle<SoundManager> SM;
  Handle<Food> FD;
  Handle<DoveMove> DM;
  Handle<Egg> EG;
  Handle<MutantAbilities> abilities;
  Handle<DoveShop> DB;
  Handle<Season2Shop> IT;
  Handle<FinalDoveCounter> GI;
  Handle<BackgroundRewards> backgroundRewards;
  Handle<TrophyCounters> TP;
  Handle<DiscoveryBook> book;
  Handle<DiscoveryBook> MD;  // The mutants' half of it.
  Handle<AdvertService> AD;
  Handle<AdvertRewards> UA;

  Handle<Text> coinText;
  Handle<Text> diaText;
  Handle<Text> foodText;
  Handle<Text> doveCountTxt;
  Handle<Text> secondText;
  Handle<Node> warning;
  Handle<Text> warningText;

  // The field as it stands.
  std::vector<Handle<Node>> doveList;  // Both seasons, oldest first.
  int doveCount = 0;                   // Season 1's, with the food that is about to hatch.
  int Season2Dove_doveCount = 0;
  int nowDoveCount = 0;                // The highest dove discovered.
  std::int64_t second = 0;             // What one peck of every season-1 dove earns.
  std::int64_t SilverCoin_second = 0;  // And of every season-2 dove.

  // Seconds between two pecks, and seconds with the beak down.
  static constexpr float kPeckPoseSeconds = 0.3f;
  float eatSpeed = kPeckSeconds.fallback;
  float eatSpeed2 = kPeckPoseSeconds;
  float Season2_eatSpeed = kPeckSeconds.fallback;
  // Both read the pace that the player has bought.
  void LoadEatSpeed();
  void Season2_SettingEatSpeed();

  UPDATE_PHASE Basic_updatePhase = UPDATE_PHASE::AWAKE;
  bool isPanel = true;  // True while NO panel covers the field, so doves can be dragged.
  bool isMoveOnOff = true;
  bool isPlusOnOff = true;
  bool isFoodAutoOnOff = true;
  bool isInfinity = false;  // Food is endless until the scene ends.
  bool isBurning = false;
  bool beaverHamster = false;  // Beaver time.
  bool isAdsCoin = false;      // An advert is doubling the feathers.
  bool isAdsSilverCoin = false;

  int Capacity(SEASON season) const;
  bool HasRoom(SEASON season) const;

  // Counters. Each saves, and stops at the end of its range. None minds going below zero: callers
  // test the balance first. The 32-bit ones refresh the diamond counter, whatever the key.
  void CountPlus(const SaveKey<int>& key, int amount);
  void CountSub(const SaveKey<int>& key, int amount);
  void CountPlusLong(const SaveKey<std::int64_t>& key, std::int64_t amount);
  void CountSubLong(const SaveKey<std::int64_t>& key, std::int64_t amount);
  void GPGSChange(const SaveKey<int>& key, int value) { store().SetAndSave(key, value); }

  // Takes the price and refreshes the counter, or warns of the shortage and answers false.
  bool PayFeathers(const SaveKey<std::int64_t>& balance, std::int64_t price);
  bool PayDiamonds(int price);

  // Counter texts. Those that depend on the season do nothing until the fields are ready.
  void DiaTextUpdate();
  void CoinTextUpdate();
  void FoodTextUpdate();
  void DoveCountText();
  void SecondText();
  // Shows the income line once enough doves are discovered for it to be of interest.
  void RevealSecondText();
  std::string StringUnit(std::int64_t count, bool lineBreak = false) const;

  // Warnings: a line that fades out, and a flash of the counter concerned.
  void WarningPanel(std::string text);
  void CoinFail() { Warning_TextFail(coinText); }
  void DiaFail() { Warning_TextFail(diaText); }
  void DoveFail() { Warning_TextFail(doveCountTxt); }
  void FoodFail() { Warning_TextFail(foodText); }
  void Warning_TextFail(const Handle<Text>& label) { StartRoutine(FlashRed(label)); }
  // That field has no room: a line that names it, or on the day field, while its capacity upgrade
  // is still low, `hintTerm` when there is one; and a flash of the dove counter while it shows that
  // field, for the other field's counter would show room.
  void WarnOfFullField(SEASON full, std::string_view hintTerm = {});

 private:
  void OnAdded() override { Instance<Prefs>() = this; }
  void Start() override;
  void OnDestroy() override { Basic_updatePhase = UPDATE_PHASE::DESTROY; }

  std::string IncomeLine(SEASON season, const std::string& amount) const;
};

}  // namespace featherfield
