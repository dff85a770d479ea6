#pragma once

#include <optional>
#include <string>

#include "platform/services/game_services.h"
#include "platform/services/settings.h"

namespace featherfield {

// The desktop has no game services. This signs in a local player, whom the setting
// "gameServices.player" names, unless "gameServices.signIn" is false. It keeps their best scores.
class LocalGameServices final : public GameServices {
 public:
  LocalGameServices(const Settings& settings, const std::string& deviceIdentity);

  Future<std::optional<SignedInPlayer>> Authenticate() override;
  void ReportScore(std::string_view leaderboard, std::int64_t score) override;
  std::optional<Scores> ShowLeaderboards() override { return scores_; }

 private:
  std::optional<SignedInPlayer> player_;
  Scores scores_;
};

}  // namespace featherfield
