#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/game_component.h"
#include "core/upward_calls.h"
#include "platform/widgets/text.h"

namespace featherfield {

// In the order they are reported. Each names the setting "leaderboards.NAME" of its identifier.
inline constexpr auto kLeaderboards =
    std::to_array<std::string_view>({"newDoves", "doveCount", "merges", "playTime", "bought",
                                     "mutants", "gold", "boughtWithDiamonds"});

// Where the scores are shown on a platform that has no leaderboard screen.
struct LeaderboardScreen : Component {
  Handle<Text> playerName;
  std::array<Handle<Text>, kLeaderboards.size()> scores;
};

// Signs the player in to the platform's game services, once a run, and serves the leaderboards.
class GPGS_Mng : public GameComponent, public Leaderboards {
 public:
  bool isLogIn = false;

  void GooglePlayActivate() { StartRoutine(SignIn()); }
  // How many sign-ins have answered, either way.
  int SignInAnswers() const { return answers_; }
  bool HasSignInFailed() const { return answers_ > 0 && !isLogIn; }

  void OnLeaderboardBtnClick() override { StartRoutine(ShowLeaderboards()); }

 private:
  void Start() override { GooglePlayActivate(); }

  Routine SignIn();
  Routine ShowLeaderboards();
  void ReportScores();
  std::string Identifier(std::size_t leaderboard) const;

  int answers_ = 0;
};

}  // namespace featherfield
