#include "core/app/game_manager.h"

#include "core/app/data_manager.h"
#include "core/numbers/saturating.h"
#include "platform/services/device.h"

namespace featherfield {
namespace {

// A prompt that comes up now and then until it is answered or has been shown often enough.
struct PromptRule {
  SaveKey<int> timesShown;
  SaveKey<bool> answered;
  int mostShowings;
  int everyMinutes;
};

constexpr PromptRule kPromotion{kPromotionsShown, kPromotionRewardTaken, 5, 6};
constexpr PromptRule kReview{kReviewPromptsShown, kReviewed, 3, 10};
constexpr PromptRule kSocialPage{kSocialPromptsShown, kSocialPageVisited, 3, 23};

void ShowWhenDue(SaveStore& store, const PromptRule& rule, const Handle<Node>& prompt) {
  const int shown = store.Get(rule.timesShown);
  if (!prompt || shown >= rule.mostShowings || store.Get(rule.answered) ||
      store.Get(kPlayMinutes) % rule.everyMinutes != 0) {
    return;
  }
  prompt->SetActive(true);
  store.Set(rule.timesShown, shown + 1);
}

}  // namespace

std::int64_t TotalPurchases(const SaveStore& store, const SaveKeyFamily<int>& counts) {
  std::int64_t total = 0;
  for (int number = 1; number <= MAX_DOVE_COUNT; ++number) total += store.Get(counts(number));
  return total;
}

void GameManager::Start() {
  store().SetAndSave(kFirstConnect, -1);
  Instance<CloudBackup>()->isLoading = false;
  StartRoutine(CountPlayMinutes());
  BuyCount();
  if (creditText) {
    creditText->SetText(creditText->text() + "\n\n<size=30>" +
                        runtime().services().device.InstallerName() + "</size>");
  }
}

Routine GameManager::CountPlayMinutes() {
  while (true) {
    co_await Seconds(60);
    store().SetAndSave(kPlayMinutes, SaturatingAdd(store().Get(kPlayMinutes), 1));
    ShowWhenDue(store(), kPromotion, glimmorPanel);
    ShowWhenDue(store(), kReview, reviewPanel);
    ShowWhenDue(store(), kSocialPage, goodPanel);
  }
}

void GameManager::BuyCount() {
  store().SetAndSave(kFeatherPurchases, TotalPurchases(store(), kDovesBoughtWithFeathers));
}

void GameManager::OnLeaderboardBtnClick() { Instance<Leaderboards>()->OnLeaderboardBtnClick(); }

void GameManager::OnLanguageSelectBtnClick(std::string_view languageName) {
  data().sl = LanguageNamed(languageName).value_or(data().sl);
  store().SetAndSave(kLanguage, static_cast<int>(data().sl));
  data().Restart();
}

}  // namespace featherfield
