/*
 * Counts minutes of play in the main scene and brings up the promotion, review and social-page
 * prompts when their minute comes. The minute routine only puts due prompts in a queue; Update
 * takes them out one at a time when nothing is in front, and counts each as shown at that point.
 * The remaining methods total the purchases and answer the leaderboard and language buttons.
 */
#include "core/app/game_manager.h"

#include <algorithm>
#include <array>
#include <utility>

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

// The stored minute count must be a multiple of the rule's interval. At minute 30 both the
// promotion (every 6) and the review (every 10) match, which is why a queue is needed.
bool IsDue(const SaveStore& store, const PromptRule& rule) {
  return store.Get(rule.timesShown) < rule.mostShowings && !store.Get(rule.answered) &&
         store.Get(kPlayMinutes) % rule.everyMinutes == 0;
}

}  // namespace

// Dove numbers run from 1 to MAX_DOVE_COUNT inclusive. The sum is 64-bit, so that many large int
// counts do not overflow it.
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
    // Raised before the rules are tested, so a new save is first tested at minute 1 and not at 0,
    // which is a multiple of every interval.
    store().SetAndSave(kPlayMinutes, SaturatingAdd(store().Get(kPlayMinutes), 1));
    for (const auto& [rule, prompt] : {std::pair{&kPromotion, glimmorPanel},
                                       {&kReview, reviewPanel},
                                       {&kSocialPage, goodPanel}}) {
      // Compares the nodes themselves, so a prompt that is still queued when its next minute comes
      // is not queued twice.
      const bool isWaiting = std::ranges::any_of(
          due_, [shown = prompt.get()](const Due& due) { return due.prompt.get() == shown; });
      if (prompt && !prompt->activeSelf() && !isWaiting && IsDue(store(), *rule)) {
        due_.push_back({prompt, rule->timesShown});
      }
    }
  }
}

// Two may fall due in the same minute, and the first-run gift may be open: each waits its turn, and
// counts as shown only once it has been.
void GameManager::Update() {
  if (due_.empty() || (popups && popups->IsPopupInFront())) return;
  const bool isPromptShown = std::ranges::any_of(
      std::array{&reviewPanel, &glimmorPanel, &goodPanel},
      [](const Handle<Node>* prompt) { return *prompt && (*prompt)->activeSelf(); });
  if (isPromptShown) return;
  // Copied, because the erase below destroys the queue's own entry.
  const Due next = due_.front();
  due_.erase(due_.begin());
  // An entry whose prompt is gone is dropped without being counted, and the next one gets its turn
  // in a later frame.
  if (!next.prompt) return;
  next.prompt->SetActive(true);
  store().SetAndSave(next.timesShown, store().Get(next.timesShown) + 1);
}

void GameManager::BuyCount() {
  // Summed afresh from the counts per dove rather than added to, so calling it again does no harm.
  store().SetAndSave(kFeatherPurchases, TotalPurchases(store(), kDovesBoughtWithFeathers));
}

void GameManager::OnLeaderboardBtnClick() { Instance<Leaderboards>()->OnLeaderboardBtnClick(); }

void GameManager::OnLanguageSelectBtnClick(std::string_view languageName) {
  // An unknown name keeps the present language, but the game still restarts.
  data().sl = LanguageNamed(languageName).value_or(data().sl);
  // Stored before the restart, since the new DataManager reads its language from the store in
  // Awake.
  store().SetAndSave(kLanguage, static_cast<int>(data().sl));
  data().Restart();
}

}  // namespace featherfield
