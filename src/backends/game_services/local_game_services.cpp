/*
 * Settles the local player once, from the settings, and hands out that same answer at each
 * sign-in, while scores are kept in memory.
 */
#include "backends/game_services/local_game_services.h"

#include <algorithm>

namespace featherfield {

LocalGameServices::LocalGameServices(const Settings& settings, const std::string& deviceIdentity) {
  // Leaves player_ empty, which Authenticate then answers as nobody signed in.
  if (!settings.Flag("gameServices.signIn", true)) return;
  const std::string name = settings.Text("gameServices.player");
  // On a server, players who have not named themselves must not all share one account.
  const bool isCloudShared = !settings.Text("cloud.url").empty();
  const std::string unnamed = isCloudShared ? "local-" + deviceIdentity : "local";
  // Only the first value falls back to the substitute; the second stays empty for an unnamed
  // player.
  player_ = {name.empty() ? unnamed : name, name};
}

Future<std::optional<SignedInPlayer>> LocalGameServices::Authenticate() {
  Future<std::optional<SignedInPlayer>> answer;
  answer.Fulfil(player_);
  return answer;
}

void LocalGameServices::ReportScore(std::string_view leaderboard, std::int64_t score) {
  // A new leaderboard starts at 0, so a negative first score leaves 0 as the best.
  std::int64_t& best = scores_[std::string(leaderboard)];
  best = std::max(best, score);
}

}  // namespace featherfield
