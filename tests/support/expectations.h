#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/base/log.h"

namespace featherfield {

// Matches a function that throws a FatalError of one line that contains `words`.
inline auto FailsSaying(const std::string& words) {
  using testing::HasSubstr;
  return testing::ThrowsMessage<FatalError>(
      testing::AllOf(HasSubstr(words), testing::Not(HasSubstr("\n"))));
}

// For what a real thread or process does in its own time: whether `condition` comes true.
bool Eventually(auto condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace featherfield
