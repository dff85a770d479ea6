#pragma once

#include "core/game_component.h"
#include "core/upward_calls.h"
#include "platform/widgets/text.h"

namespace featherfield {

// Turns the final doves on the field into golden feathers, one at a time.
class FinalDoveExchange : public GameComponent, public FinalDoveCounter {
 public:
  Handle<Text> lastDoveText;

  // Rewrites the exchange's text and the balance.
  void LastDoveCount() override;
  // Exchanges the oldest final dove.
  void LastDoveToGold();
  void LastDoveToGold_Select(Node& dove);

 private:
  void Awake() override;
  bool IsHeldByTutorial() const;
};

}  // namespace featherfield
