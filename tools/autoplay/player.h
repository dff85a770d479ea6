#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "autoplay/reading.h"
#include "playtest/driver.h"

namespace featherfield {

struct AutoplayOptions {
  int goal = 70;  // The dove whose discovery ends the play.
  double limitSeconds = 40 * 3600;
  std::function<void(const std::string&)> note;  // What the player does, for a reader.
};

// A shop row as the player judges it.
struct Upgrade {
  std::string_view label;  // The first line of the row's text.
  std::string_view action;
  bool diamonds;
  // The share of what the player holds that it is worth at once.
  double share;
};

struct AutoplayResult {
  std::map<int, double> foundAt;   // Dove number to the game second it was first seen.
  double seconds = 0;              // Game time played.
  std::optional<std::string> jam;  // Why the play stopped short of the goal.
  // When the tutorial asked for the first capacity upgrade, and when the player could buy it.
  std::optional<double> flockAsked;
  std::optional<double> flockBought;
  int stagesCleared = 0;  // Feather-challenge stages.
  int treasuresWon = 0;
  int guideClaims = 0;                     // Guide goals met and their rewards taken.
  std::map<std::string, int> gamesPlayed;  // Mini game to the rounds played.
  // What is left unspent at the end, read off the night field: silver, diamonds, golden feathers.
  std::optional<Counters> nightPurse;
  std::optional<std::int64_t> goldenLeft;
};

// Plays like an attentive person: reads the screen, taps, drags and presses back, and nothing else.
// It follows the tutorial, feeds and merges, claims every reward it sees and buys what helps most.
class AttentivePlayer {
 public:
  AttentivePlayer(Driver& driver, AutoplayOptions options);

  AutoplayResult Play();

 private:
  double Now() const { return played_; }
  void Wait(double seconds);
  Screen Look();
  void Tap(Vec2 point);
  bool TapButton(const Screen& screen, std::string_view action);
  void Note(const std::string& line);

  void SitDown();
  void Act();
  void Notice(const Screen& screen);
  void Report(const Screen& screen);
  bool TakeWhatIsOffered(const Screen& screen);
  bool Merge(const Screen& screen);
  void Feed(const Screen& screen);
  void Chores();

  void Shop();
  void ShopField();
  void BuyUpgrades();
  bool NarrowsWell(const Screen& screen) const;
  void RefillIfWorthIt(const Screen& screen);
  void ShopCreatures();
  void ExchangeFinalDoves();
  // Answers whether it went.
  bool GoOverToNight();
  void PlayNightField(const Screen& screen);
  // Golden feathers held, from the night field's "12 / 2": held, then the price of a call.
  static std::optional<Fraction> ReadGolden(const Screen& screen);
  void NightChores();
  void ShopNight();
  // Sets the night call to the finest dove or, when `twins` and the field is crowded, to a twin
  // for its lowest lone dove; answers whether it chose a twin.
  bool ChooseNightDove(const Screen& field, bool twins);
  void BuyScenery();
  void BuyGoldenUpgrades();
  // Buys the cheapest row worth its price until none is. Answers the screen where none was.
  std::optional<Screen> BuyFrom(std::span<const Upgrade> rows);
  void ShopDoves();
  void ClaimPanel(std::string_view opener, const std::vector<std::string_view>& claims);
  void ClosePanels();
  void ClaimBook();
  void Burn();
  void PlayMergeGame();

  // The feather challenge and its treasures (challenge.cpp); what the guide asks for (guide.cpp).
  void PlayChallenge();
  bool TryChallengeStage();  // Answers whether the stage was cleared.
  void LookAtTreasures();
  void FollowGuide(const Screen& screen);
  void BuyForGuide(std::string_view goal);
  void BurnForGuide();
  // The night field's two games, whenever their cool-downs allow (night_games.cpp).
  void PlayNightGames();
  void PlayWhackADove();
  void PlayTreasureDig();

  Driver& driver_;
  AutoplayOptions options_;
  AutoplayResult result_;
  double played_ = 0;
  double sittingStart_ = 0;
  double lastFind_ = 0;
  double nextReport_ = 0;
  std::map<std::string, double> due_;  // Chore to the game second it is next due.
  std::set<std::string> unknownScreens_;
  struct Attempt {
    int level;
    int count;  // Doves of that level before the drag.
  };
  std::optional<Attempt> lastMerge_;
  int failedMerges_ = 0;
  std::map<int, double> loneSince_;  // Dove level to when it was first seen without a twin.
  int highest_ = 0;
  bool wanderingOff_ = false;
  bool autoExchange_ = false;
  bool goldenRowsLeft_ = true;  // Until a visit finds every golden row at its top.
  double fieldSince_ = 0;
  // The challenge's next stage, as the last visit showed it: the flock's worth a tap that it needs.
  std::optional<std::int64_t> challengeNeeds_;
  std::vector<std::string> treasuresToSee_;  // Won and not yet looked at.
  std::string guideGoal_;                    // The guide's goal when the player last read it.
};

}  // namespace featherfield
