#pragma once

#include <cstdint>

namespace featherfield {

class Runtime;
class SaveStore;

enum class Currency { kFeathers, kDiamonds, kGoldenFeathers, kSilverFeathers };

// A reward that is the player's already, while its icon is still flying to the counter. Making one
// writes it to the store in the same frame, and so the same commit, as whatever earned it. It is
// credited exactly once: by Credit() when the flight lands, by the destructor when the flight is
// cut short, or by CreditPendingRewards() at the next start when the game was killed.
//
//   Routine Fly(PendingReward reward) { ...; co_await Seconds(0.8f); reward.Credit(); }
class PendingReward {
 public:
  PendingReward(Runtime& runtime, Currency currency, std::int64_t amount);
  PendingReward(PendingReward&& other) noexcept;
  PendingReward& operator=(PendingReward&&) = delete;
  ~PendingReward();

  Currency currency() const { return currency_; }
  std::int64_t amount() const { return amount_; }

  // Adds it to the balance and refreshes the counters. Later calls do nothing.
  void Credit();

 private:
  Runtime* runtime_;  // Null once it has been credited or moved from.
  Currency currency_;
  std::int64_t amount_;
};

// Credits whatever an earlier run left in the air.
void CreditPendingRewards(SaveStore& store);

}  // namespace featherfield
