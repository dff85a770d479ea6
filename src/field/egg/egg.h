#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/game_component.h"
#include "core/hub/pending_reward.h"
#include "core/upward_calls.h"
#include "field/egg/egg_odds.h"
#include "platform/scene/animator.h"
#include "platform/scene/collider.h"
#include "platform/scene/sprite.h"
#include "platform/widgets/text.h"

namespace featherfield {

// The reward egg: one comes out on the season-1 field a while after the last has ended, cracks
// under a few taps and gives feathers or diamonds. This sits on an always-active node, so its timer
// and a reward's flight go on while the egg itself is hidden.
class Egg : public GameComponent {
 public:
  // What shows a reward in one currency.
  struct RewardLook {
    Handle<Node> startPos;    // The icon that flies.
    Handle<Node> finishPos;   // The counter's icon.
    Handle<Node> popupImage;  // The picture in the advert offer.
  };

  Handle<Node> eggPrefab;  // The egg on the field.
  Handle<Sprite> sp;
  Handle<Animator> anim;
  Handle<Collider> coll;
  std::vector<std::string> eggImageArr;  // Whole, then more and more cracked.
  Handle<Node> eggTextPrefab;
  Handle<Text> eggText;
  Handle<Node> popup;
  Handle<Text> popupText;
  std::array<RewardLook, 2> looks;  // By Currency: feathers, diamonds.

  AdvertReward MyReward = AdvertReward::kNone;  // What the popup is offering.

  // Starts the wait for the next egg.
  void StartEgg() { StartRoutine(EggCreate()); }
  // Puts one out now, unless one is out.
  void PutOut();

  void AniStart();  // An event of the animation in which it appears.
  void Crack();
  // The offer's two buttons. Either ends the egg.
  void PopupActive();
  void PopupActiveNo();

  // Grants the reward now and flies it from the egg to its counter.
  void EggGet(Currency currency, std::int64_t amount);
  // Shows "+N" a little below that point, until the next reward lands.
  void TextCreate(std::int64_t amount, Vec2 world);

 private:
  Routine EggCreate();
  Routine EggItem();
  Routine Fly(PendingReward reward);
  void Popup(const EggPrize& prize);
  void Finish();

  bool isEgg = false;  // An egg is out.
  std::size_t touchCount = 0;
};

}  // namespace featherfield
