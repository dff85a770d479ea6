#pragma once

#include <cstdint>
#include <vector>

#include "core/hub/pending_reward.h"

namespace featherfield {

// What a creature owes from the moment its cool-down is spent, so that leaving or quitting while it
// is on its way loses nothing. The amount can still grow until it is handed over.
class OwedReward {
 public:
  explicit OwedReward(Currency currency) : currency_(currency) {}

  std::int64_t amount() const { return amount_; }

  // Does nothing when that much is owed already.
  void RaiseTo(Runtime& runtime, std::int64_t total) {
    if (total <= amount_) return;
    parts_.emplace_back(runtime, currency_, total - amount_);
    amount_ = total;
  }

  // Adds it to the balance and refreshes the counters. Nothing is owed afterwards.
  void Credit() {
    for (PendingReward& part : parts_) part.Credit();
    parts_.clear();
    amount_ = 0;
  }

 private:
  Currency currency_;
  std::int64_t amount_ = 0;
  std::vector<PendingReward> parts_;
};

}  // namespace featherfield
