/*
 * Checks who answers a key on the bus as handlers are set, cleared and replaced and as their
 * owners are destroyed.
 */
#include "core/bus/script_bridge.h"

#include <gtest/gtest.h>

#include "core/bus/bus_keys.h"
#include "support/stage.h"

namespace featherfield {
namespace {

using Reward = PREFS___ATTENDANCE_CHECK__GET_REWARD;

class Bus : public testing::Test {
 protected:
  Stage stage;
  ScriptBridge bus;
  Node& first = stage.root().AddChild("First");
  Node& second = stage.root().AddChild("Second");
};

TEST_F(Bus, AKeyAnswersOnlyWhileItsLatestOwnerHoldsIt) {
  EXPECT_EQ(bus.Basic_GetEvent<Reward>(3), std::nullopt);
  EXPECT_FALSE(bus.Basic_GetEvent<GOLD_ITEM___GOLD_COUNT_CREATE>());

  bus.Basic_SetEvent<Reward>(first, [](int day) { return day; });
  bus.Basic_SetEvent<Reward>(first, {});
  EXPECT_EQ(bus.Basic_GetEvent<Reward>(3), std::nullopt);

  bus.Basic_SetEvent<Reward>(first, [](int day) { return day; });
  bus.Basic_SetEvent<Reward>(second, [](int day) { return 10 * day; });
  // The first owner goes after the second has taken the key. Its end must not clear a handler that
  // is no longer its own.
  first.Destroy();
  stage.Frame();
  EXPECT_EQ(bus.Basic_GetEvent<Reward>(3), 30);

  second.Destroy();
  stage.Frame();
  EXPECT_EQ(bus.Basic_GetEvent<Reward>(3), std::nullopt);
}

TEST_F(Bus, AHandlerMayReplaceItselfWhileItRuns) {
  // The handler reads its captured vector after replacing itself, so the bus must keep the running
  // handler alive until it returns. The new one answers from the next call on.
  bus.Basic_SetEvent<Reward>(first, [this, rewards = std::vector{7}](int day) {
    bus.Basic_SetEvent<Reward>(second, [](int) { return 0; });
    return rewards.at(day);
  });
  EXPECT_EQ(bus.Basic_GetEvent<Reward>(0), 7);
  EXPECT_EQ(bus.Basic_GetEvent<Reward>(0), 0);
}

}  // namespace
}  // namespace featherfield
