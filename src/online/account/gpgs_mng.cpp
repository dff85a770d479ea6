/*
 * Signs the player in, and fills and opens the score screen. SignIn writes the outcome to the
 * account and its run-long copy, then counts an answer, which the loading scene polls.
 * ShowLeaderboards authenticates for itself, leaves the account alone, and reports the stored
 * scores before it asks for the screen.
 */
#include "online/account/gpgs_mng.h"

#include <cstdint>
#include <optional>

#include "core/app/data_manager.h"
#include "core/app/game_manager.h"
#include "core/numbers/count_text.h"
#include "online/account/fb_manager.h"
#include "platform/services/game_services.h"
#include "platform/services/settings.h"
#include "progression/progression_keys.h"
#include "shop/golden/gold_upgrades.h"

namespace featherfield {

Routine GPGS_Mng::SignIn() {
  const std::optional<SignedInPlayer> player =
      co_await runtime().services().gameServices.Authenticate();
  UserInfo& account = data().userInfo;
  account.accountType = player ? ACCOUNT_TYPE::GOOGLE : ACCOUNT_TYPE::GUEST;
  // A guest goes by the device's own ID, so a failed sign-in still leaves an account to work with.
  account.accountID = player ? player->id : account.devID;
  // Copied only once type and ID are both set, so that a restart does not pick up half an account.
  runtime().Shared<UserDataBackup>().userInfo = account;
  isLogIn = player.has_value();
  // Counted last: StartManager restarts its chain when this number changes, and must then find the
  // new account and isLogIn in place.
  ++answers_;
}

std::string GPGS_Mng::Identifier(std::size_t leaderboard) const {
  return runtime().services().settings.Text("leaderboards." +
                                            std::string(kLeaderboards[leaderboard]));
}

void GPGS_Mng::ReportScores() {
  // Both totals are worked out afresh and stored first, because the list below reads them back.
  store().Set(kFeatherPurchases, TotalPurchases(store(), kDovesBoughtWithFeathers));
  store().SetAndSave(kDiamondPurchases, TotalPurchases(store(), kDovesBoughtWithDiamonds));
  // Matched to kLeaderboards by position, so both must change together: index 2, "merges", takes
  // kMergesMade. The highest dove fills the first two.
  const std::array<std::int64_t, kLeaderboards.size()> scores{
      store().Get(kHighestDove),          store().Get(kHighestDove),
      store().Get(kMergesMade),           store().Get(kPlayMinutes),
      store().Get(kFeatherPurchases),     store().Get(kMutantsFound),
      store().Get(kGoldenFeathersEarned), store().Get(kDiamondPurchases)};
  for (std::size_t i = 0; i < scores.size(); ++i) {
    runtime().services().gameServices.ReportScore(Identifier(i), scores[i]);
  }
}

Routine GPGS_Mng::ShowLeaderboards() {
  GameServices& services = runtime().services().gameServices;
  const std::optional<SignedInPlayer> player = co_await services.Authenticate();
  if (!player) co_return;
  if (!data().isDebugBuild) ReportScores();

  std::optional<Scores> scores = services.ShowLeaderboards();
  const Handle<LeaderboardScreen>& screen = Instance<LeaderboardScreen>();
  if (!scores || !screen) co_return;
  screen->playerName->SetText(player->name.empty() ? Localize("나의 기록") : player->name);
  for (std::size_t i = 0; i < kLeaderboards.size(); ++i) {
    screen->scores[i]->SetText(WithThousands((*scores)[Identifier(i)], ShownLanguage()));
  }
  screen->node().SetActive(true);
}

}  // namespace featherfield
