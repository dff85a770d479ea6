/*
 * Lets the player drag one dove at a time and turns two doves of a level into a new one. Update
 * runs a drag from PickUp through Follow to Drop, with the dove kept in held_ between frames. Drop
 * looks for a partner under the dove and calls DoveFusion, which the bus event reaches too.
 * DoveFusion takes both doves off the books first, then draws the resulting level and has NewDove
 * ask for it over the bus.
 */
#include "field/doves/dove_move.h"

#include <string>
#include <utility>

#include "core/app/data_manager.h"
#include "core/hub/prefs.h"
#include "core/tables/resources_manager.h"
#include "field/doves/dove_manager.h"
#include "field/doves/dove_odds.h"
#include "platform/base/log.h"
#include "platform/scene/collider.h"

namespace featherfield {
namespace {

constexpr float kMergeReach = 0.4f;
// How far outside the field a dove can be dragged.
constexpr Vec2 kDragMargin{0.2f, 0.5f};

}  // namespace

void DoveMove::Awake() {
  bus().Basic_SetEvent<DOVE_MOVE___BASIC__DOVE_FUSION>(
      *this, [this](Node& first, Node& second) { DoveFusion(first, second); });
}

void DoveMove::Update() {
  const InputState& input = runtime().input();
  if (input.pressedField && PF().isPanel) PickUp();
  if (!bMouseButtonDown) return;

  // A panel or a second finger freezes the drag, but letting go always ends it.
  if (held_ && !held_->isCupid && PF().isPanel && input.pointersDown <= 1) {
    Follow(runtime().WindowToWorld(input.position));
  }
  if (input.pointersDown == 0) Drop();
}

void DoveMove::PickUp() {
  const Collider* touched =
      Collider::OverlapPoint(runtime(), runtime().WindowToWorld(runtime().input().position));
  // Empty ground or a collider without a DoveEat leaves held_ null, and then no drag starts.
  held_ = touched ? touched->node().Get<DoveEat>() : nullptr;
  if (held_ && held_->Basic_season() != ShownSeason()) held_ = nullptr;
  bMouseButtonDown = static_cast<bool>(held_);
}

void DoveMove::Follow(Vec2 finger) {
  Node& dove = held_->node();
  // A tween still running, such as the sort's, would pull the dove away from the finger.
  dove.KillTweens();
  held_->isTouch = true;

  // Each axis follows by itself, so a dove slides along the edge that the finger has crossed.
  const Vec2 wanted = dove.PositionFor(finger);
  const Rect reach{data().posMin - kDragMargin, data().pos + kDragMargin};
  if (wanted.x >= reach.min.x && wanted.x <= reach.max.x) dove.position.x = wanted.x;
  if (wanted.y >= reach.min.y && wanted.y <= reach.max.y) dove.position.y = wanted.y;
}

void DoveMove::Drop() {
  bMouseButtonDown = false;
  // held_ is emptied before the early returns, so no path out of here leaves a finished drag
  // behind. The dove itself may have been merged during the drag, hence the check that follows.
  const Handle<DoveEat> dropped = std::exchange(held_, nullptr);
  if (!dropped || dropped->node().IsBeingDestroyed()) return;
  dropped->isTouch = false;
  // A dove claimed for a cupid flight in mid-drag is left to that flight, which moves and merges
  // it.
  if (dropped->isCupid) return;

  // These two numbers are dropped without a search for a partner, because a plain merge would ask
  // for the number after them.
  const bool isFinal =
      dropped->nameNum == MAX_DOVE_COUNT || dropped->nameNum == RM().LastDoveNumber();
  if (PF().isPlusOnOff && PF().isPanel && !isFinal) {
    if (Node* partner = PartnerOf(dropped->node())) DoveFusion(dropped->node(), *partner);
  }
  positions->DovePosSave();
}

Node* DoveMove::PartnerOf(const Node& dove) const {
  for (const Collider* near :
       Collider::OverlapCircle(runtime(), dove.WorldPosition(), kMergeReach)) {
    Node& other = near->node();
    const DoveEat* eat = other.Get<DoveEat>();
    // The name carries the level, so equal names mean equal levels. The circle also finds the dove
    // itself, which is skipped.
    if (eat && !eat->isCupid && &other != &dove && other.name == dove.name) return &other;
  }
  return nullptr;
}

void DoveMove::RemoveDove(Node& dove) {
  if (dove.IsBeingDestroyed()) return;
  DoveEat& eat = *dove.Get<DoveEat>();
  // The dove leaves the list before DovePosSave walks it, or its place would be stored again. The
  // reference to its DoveEat stays usable after Destroy, as the node lasts until the frame ends.
  // The return above keeps a second call from lowering the counts twice.
  std::erase(PF().doveList, Handle<Node>(dove));
  dove.Destroy();
  eat.SecondCoin(false);
  --(eat.Basic_season() == SEASON::_1 ? PF().doveCount : PF().Season2Dove_doveCount);
  PF().CountSub(kDovesOnField(eat.nameNum), 1);
  positions->DovePosSave();  // Every place above it moves down one.
}

void DoveMove::DoveFusion(Node& first, Node& second) {
  // A dove that has just left is here until the frame ends, and must not be spent twice.
  if (&first == &second || first.IsBeingDestroyed() || second.IsBeingDestroyed()) return;
  // Level and place are read while both doves still stand. Just the first is asked, so callers
  // must pass two of one level.
  const int level = NameCut(first.name);
  const Vec2 where = first.WorldPosition();
  RemoveDove(first);
  RemoveDove(second);
  data().repeatQuest->UpdateRepeatQuestValue(RepeatQuestType::CombineDove, 1);

  if (const int jump = DrawFireJump(level, store(), PF(), PF().beaverHamster, random())) {
    NewDove(jump, fire, where);
    if (magicAni) magicAni->SetTrigger("isMagic");
  } else {
    NewDove(level + 1, smoke, where);
  }

  PF().TP->Tro_Mix();
  if (ShownSeason() == SEASON::_1 && SeasonOf(level) == SEASON::_1) PF().SM->Smoke();
}

void DoveMove::NewDove(int level, const Prefab& particle, Vec2 world) {
  const bool cheating = data().isDebugBuild && IsMutantCheat;
  // The mutant is drawn for the level that the merge gave, before the season-2 step below can
  // raise it. A level whose mutant is known makes no draw.
  if (!HasMutant(level) && (cheating || DrawMutant(level, PF(), random()))) {
    MutantDoveOpen(level - 1);
  }
  // The first season-2 dove is never raised. A chance of 25 means 25 in 1000.
  if (level > kFirstSeason2Dove && random().Int(0, 1000) < PF().Season2DoubleUpChance) ++level;
  bus().Basic_GetEvent<DOVE_MANAGER___BASIC__DOVE_MIX>(level, world);
  Spawn(particle, world, kParticleSeconds);
}

// Takes an index from 0, while the keys and tables here use the dove number, one higher. The
// caller must have checked HasMutant, since each call raises the count of mutants.
void DoveMove::MutantDoveOpen(int doveIndex) {
  Log("MutantDoveOpen " + std::to_string(doveIndex));
  const int number = doveIndex + 1;
  // Before the flag: that is how the once-only gifts tell a discovery from a later start.
  PF().abilities->AbilitySwitch(number);
  PF().CountPlus(kMutantsFound, 1);
  store().SetAndSave(kMutantFound(number), true);
  PF().MD->DogamSet(number);
  bus().Basic_GetEvent<MUTANT_DOVE___POP_UP__DOGAM_POP_UP>(doveIndex);
}

}  // namespace featherfield
