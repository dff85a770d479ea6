#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/future.h"
#include "platform/base/string_map.h"

namespace featherfield {

struct SignedInPlayer {
  std::string id;
  std::string name;
};

// A player's scores, by leaderboard identifier.
using Scores = StringMap<std::int64_t>;

// The platform's player accounts and leaderboards.
class GameServices {
 public:
  virtual ~GameServices() = default;

  // Answers nothing when the sign-in fails or is refused.
  virtual Future<std::optional<SignedInPlayer>> Authenticate() = 0;
  virtual void ReportScore(std::string_view leaderboard, std::int64_t score) = 0;
  // Opens the platform's leaderboard screen. A platform without one answers the scores instead, for
  // the game to show.
  virtual std::optional<Scores> ShowLeaderboards() = 0;
};

}  // namespace featherfield
