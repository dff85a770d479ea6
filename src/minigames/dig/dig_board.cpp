/*
 * Runs a stack of blocks that are tapped away one at a time from the top. Touch lowers the current
 * block's hp and starts the pecks; Advance, called each frame, does the breaking, the fades, the
 * doves' slide to the next block and the smoke. Reset must come before either, since its first
 * call loads the hp table.
 */
#include "minigames/dig/dig_board.h"

#include <algorithm>

#include "core/hub/prefs.h"
#include "core/tables/table.h"

namespace featherfield {
namespace {

constexpr float kPeckSecondsShown = 0.1f;
constexpr float kFadeSeconds = 1;

void Shudder(Node& block) {
  block.KillTweens();
  block.scale = {1.04f, 0.88f};
  block.Animate().ScaleTo(1, 0.16f, Ease::kOutBack);
}

}  // namespace

void DigBoard::Block_Start() {
  const std::vector<TableRow> rows = ReadTable(runtime().services().resources, "dig_blocks");
  // Blocks without a table row are hidden and dropped, so the last one left is the one whose
  // breaking ends the dig.
  for (; Block_blocks.size() > rows.size(); Block_blocks.pop_back()) {
    Block_blocks.back().Basic_sr->node().SetActive(false);
  }
  for (std::size_t i = 0; i < Block_blocks.size(); ++i) {
    // At least 1, because Block_Touch divides by it.
    Block_blocks[i].Basic_maxHp = std::max<std::int64_t>(rows[i].Integer("BRICK_HP"), 1);
  }
  built_ = true;
}

void DigBoard::Reset() {
  if (!built_) Block_Start();
  for (BlockData& block : Block_blocks) {
    block.Basic_sr->color = kWhite;
    block.crack->picture.clear();
    block.Basic_hp = block.Basic_maxHp;
    block.Basic_timer = 0;
  }
  Block_current = 0;

  for (DoveData& dove : Dove_doves) {
    dove.Basic_Timer = 1;
    dove.Basic_Dove->Basic_Animation(false);
  }
  Dove_moveTimer = Dove_moveTime;
  Dove_parent->SetWorldPosition(Block_blocks.front().Basic_sr->node().WorldPosition());
  Dove_parent->SetActive(true);
  Smoke_Active(0);
  ShowHp();
}

void DigBoard::Touch() {
  if (IsDugOut()) return;
  Dove_Touch();
  Block_Touch();
}

void DigBoard::Dove_Touch() {
  for (DoveData& dove : Dove_doves) {
    dove.Basic_Dove->Basic_Animation(true);
    dove.Basic_Timer = 0;
  }
}

void DigBoard::Block_Touch() {
  BlockData& block = Block_blocks[Block_current];
  // A block emptied by a tap stays current until the next Advance, and further taps before that
  // are lost rather than carried over.
  if (block.Basic_isHp0()) return;
  --block.Basic_hp;
  const std::int64_t damage = block.Basic_maxHp - block.Basic_hp;
  // With 10 hp and 3 cracks, the first tap gives 0 / 10 = 0, the sixth 15 / 10 = 1 and the tenth
  // 27 / 10 = 2. Subtracting 1 keeps the last tap inside the array.
  block.crack->picture =
      cracks.at(static_cast<std::size_t>((damage - 1) * std::ssize(cracks) / block.Basic_maxHp));
  Shudder(block.Basic_sr->node());
  Spawn(chips, block.Basic_sr->node().WorldPosition(), 0.6f);
  PF().SM->EGG();
  ShowHp();
}

void DigBoard::Advance() {
  Dove_Update();
  Block_Update();
  Smoke_Update();
}

void DigBoard::Dove_Update() {
  for (DoveData& dove : Dove_doves) {
    if (dove.Basic_Timer >= kPeckSecondsShown) continue;
    dove.Basic_Timer += DeltaTime();
    if (dove.Basic_Timer >= kPeckSecondsShown) dove.Basic_Dove->Basic_Animation(false);
  }
  if (Dove_moveTimer >= Dove_moveTime || IsDugOut()) return;
  Dove_moveTimer = std::min(Dove_moveTimer + DeltaTime(), Dove_moveTime);
  const Vec2 block = Block_blocks[Block_current].Basic_sr->node().WorldPosition();
  Dove_parent->SetWorldPosition(Lerp(Dove_moveStartPos, block, Dove_moveTimer / Dove_moveTime));
}

void DigBoard::Block_Update() {
  if (!IsDugOut() && Block_blocks[Block_current].Basic_isHp0()) Block_Break();
  for (BlockData& block : Block_blocks) {
    if (block.Basic_timer <= 0) continue;
    block.Basic_timer = std::max(block.Basic_timer - DeltaTime(), 0.0f);
    block.Basic_sr->color = kWhite.WithAlpha(block.Basic_timer / kFadeSeconds);
  }
}

void DigBoard::Block_Break() {
  // Moves on before the calls below, so that IsDugOut and ShowHp already see the next block.
  BlockData& block = Block_blocks[Block_current++];
  block.Basic_timer = kFadeSeconds;
  block.crack->picture.clear();
  PF().SM->Smoke();
  Dove_moveTimer = 0;
  // The slide starts from where the doves are now, even if the last one was cut short.
  Dove_moveStartPos = Dove_parent->WorldPosition();
  Dove_parent->SetActive(!IsDugOut());
  ShowHp();
}

void DigBoard::Smoke_Update() {
  if (Block_current == 0) return;
  const BlockData& broken = Block_blocks[Block_current - 1];
  Smoke_parent->SetWorldPosition(broken.Basic_sr->node().WorldPosition());
  Smoke_Active(broken.Basic_timer);
}

// Each puff shows for 0.3 s of the fade, and none for its last 0.1 s.
void DigBoard::Smoke_Active(float timer) {
  // At 0.5 s left, 0.7 / 0.3 cuts to 2 and gives puff 1; at 0 it gives -1, which matches no puff
  // and hides them all.
  const int shown = static_cast<int>((timer + 0.2f) / 0.3f) - 1;
  int index = 0;
  for (const Handle<Node>& puff : Smoke_objs) puff->SetActive(index++ == shown);
}

void DigBoard::ShowHp() {
  hpText->SetText(IsDugOut() ? "" : std::to_string(Block_blocks[Block_current].Basic_hp));
}

}  // namespace featherfield
