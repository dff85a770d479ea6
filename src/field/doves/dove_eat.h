#pragma once

#include <cstdint>
#include <optional>

#include "core/game_component.h"
#include "field/doves/dove.h"
#include "platform/widgets/text.h"

namespace featherfield {

// The "+N" over a pecking dove. It stands apart from the dove, which may be mirrored.
struct FloatingAmount {
  Handle<Node> node;
  Handle<Text> text;
};

// What a dove does by itself: pecking for feathers, wandering, and keeping to its field.
class DoveEat : public GameComponent {
 public:
  int nameNum = 0;       // The dove's number.
  bool isCupid = false;  // Flying to an automatic merge: nothing else may move or merge it.
  bool isTouch = false;  // In the player's hand.
  FloatingAmount coin;   // Only a field dove has one.
  // Where a dove that is on no field keeps to, in its parent's measure.
  std::optional<Rect> pen;

  void Basic_Initialize(Field_TYPE type);
  SEASON Basic_season() const { return SeasonOf(nameNum); }

  // Puts what one of its pecks earns onto its season's income sum, or takes exactly that off again,
  // whatever the modifiers have become in between.
  void SecondCoin(bool plus);

 private:
  void OnDestroy() override;

  bool IsFieldDove() const { return Field_type == Field_TYPE::IN_GAME; }
  bool IsFreeToMove() const;
  std::int64_t PlainPeckAmount() const;
  float RestSeconds() const;
  float PoseSeconds() const;

  Routine Eat();
  void Earn();
  void ShowAmount(std::int64_t amount, bool doubled);
  Routine CoinCoroutine();
  Routine autoMove();
  Routine LineOutCheck();
  void WalkTo(Vec2 fieldPoint);

  Field_TYPE Field_type = Field_TYPE::MINIGAME0;
  std::int64_t countedIncome_ = 0;
};

// Counts every dove of that season anew, after a change to what a peck earns, so that the income
// line says what the doves earn now.
void RecountIncome(Prefs& hub, SEASON season);

}  // namespace featherfield
