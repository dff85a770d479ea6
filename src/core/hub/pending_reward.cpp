/*
 * Keeps a debt in the save store beside each currency's balance and moves amounts from one to the
 * other. The constructor raises the debt; Credit(), which the destructor also calls, settles up to
 * its own amount. All flights of a currency share one debt, and CreditPendingRewards() settles
 * what is left of it.
 */
#include "core/hub/pending_reward.h"

#include <algorithm>
#include <array>
#include <exception>
#include <utility>
#include <variant>

#include "core/hub/prefs.h"
#include "core/numbers/saturating.h"
#include "platform/base/log.h"

namespace featherfield {
namespace {

// By Currency.
constexpr std::array<std::variant<SaveKey<int>, SaveKey<std::int64_t>>, 4> kBalances{
    kFeathers, kDiamonds, kGoldenFeathers, kSilverFeathers};

SaveKey<std::int64_t> PendingKey(Currency currency) {
  return std::visit([](const auto& balance) { return kPendingReward(balance.name); },
                    kBalances[static_cast<int>(currency)]);
}

void Add(SaveStore& store, const SaveKey<int>& key, std::int64_t amount) {
  store.SetAndSave(key, SaturatingAdd(store.Get(key), SaturatingInt(amount)));
}

void Add(SaveStore& store, const SaveKey<std::int64_t>& key, std::int64_t amount) {
  store.SetAndSave(key, SaturatingAdd(store.Get(key), amount));
}

// Pays no more than the store says is owed, so a reward that a restore has wiped stays wiped.
void Settle(SaveStore& store, Currency currency, std::int64_t most) {
  // Flights of 10 and 5 diamonds owe 15 together; the first to land pays 10 and leaves 5.
  const std::int64_t amount = std::min(most, store.Get(PendingKey(currency)));
  if (amount <= 0) return;
  // The debt shrinks before the balance grows, so a stop between the two writes cannot pay the
  // same reward twice.
  Add(store, PendingKey(currency), -amount);
  std::visit([&](const auto& balance) { Add(store, balance, amount); },
             kBalances[static_cast<int>(currency)]);
}

}  // namespace

PendingReward::PendingReward(Runtime& runtime, Currency currency, std::int64_t amount)
    : runtime_(&runtime), currency_(currency), amount_(std::max<std::int64_t>(amount, 0)) {
  SaveStore& store = runtime.services().store;
  // A negative debt counts as zero, or it would swallow part of the new reward.
  const std::int64_t owed = std::max<std::int64_t>(store.Get(PendingKey(currency)), 0);
  store.SetAndSave(PendingKey(currency), SaturatingAdd(owed, amount_));
}

// The source loses its runtime, so its destructor pays nothing.
PendingReward::PendingReward(PendingReward&& other) noexcept
    : runtime_(std::exchange(other.runtime_, nullptr)),
      currency_(other.currency_),
      amount_(other.amount_) {}

// Without throwing, as a destructor must: a failure is logged, and whatever the store still owes is
// paid at the next start.
PendingReward::~PendingReward() {
  try {
    Credit();
  } catch (const std::exception& error) {
    Log("A flying reward could not be credited:");
    Log(error.what());
  }
}

void PendingReward::Credit() {
  // Cleared before paying: if Settle() throws, the destructor does not try again.
  Runtime* runtime = std::exchange(runtime_, nullptr);
  if (!runtime) return;
  Settle(runtime->services().store, currency_, amount_);

  const Handle<Prefs>& hub = runtime->Instance<Prefs>();
  // The balance is already saved; only the counters are skipped while the hub is absent, starting
  // or being destroyed.
  if (!hub || hub->Basic_updatePhase != UPDATE_PHASE::UPDATE) return;
  hub->DiaTextUpdate();
  hub->CoinTextUpdate();
  runtime->Shared<ScriptBridge>().Basic_GetEvent<GOLD_ITEM___GOLD_COUNT_CREATE>();
}

void CreditPendingRewards(SaveStore& store) {
  for (int currency = 0; currency < std::ssize(kBalances); ++currency) {
    Settle(store, Currency{currency}, Extreme<std::int64_t>(false));
  }
}

}  // namespace featherfield
