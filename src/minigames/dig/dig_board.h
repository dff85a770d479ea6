#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/game_component.h"
#include "field/doves/dove.h"
#include "platform/widgets/text.h"

namespace featherfield {

// The dig's stack of blocks, with the doves that peck their way down it. The game drives it.
class DigBoard : public GameComponent {
 public:
  struct DoveData {
    Handle<Dove> Basic_Dove;
    float Basic_Timer = 1;  // Since its last peck.
  };
  struct BlockData {
    Handle<Sprite> Basic_sr;
    Handle<Sprite> crack;
    std::int64_t Basic_hp = 0;
    std::int64_t Basic_maxHp = 0;
    float Basic_timer = 0;  // What is left of its fade.

    bool Basic_isHp0() const { return Basic_hp <= 0; }
  };

  Handle<Node> Dove_parent;  // Its origin lies on the block that is being dug.
  std::vector<DoveData> Dove_doves;
  std::vector<BlockData> Block_blocks;  // From the top.
  Handle<Node> Smoke_parent;
  std::vector<Handle<Node>> Smoke_objs;  // The last is shown first.
  std::array<std::string, 3> cracks;     // From slight to deep.
  Handle<Text> hpText;                   // The taps that the current block still takes.
  Prefab chips;

  // Whole again, with the doves on top.
  void Reset();
  // One peck. Does nothing once the last block has broken.
  void Touch();
  void Advance();

  bool IsDugOut() const { return Block_current == Block_blocks.size(); }
  bool HasLastBlockFaded() const { return IsDugOut() && Block_blocks.back().Basic_timer <= 0; }

 private:
  static constexpr float Dove_moveTime = 0.5f;

  void Block_Start();
  void Dove_Touch();
  void Block_Touch();
  void Dove_Update();
  void Block_Update();
  void Block_Break();
  void Smoke_Update();
  void Smoke_Active(float timer);
  void ShowHp();

  bool built_ = false;
  std::size_t Block_current = 0;
  float Dove_moveTimer = Dove_moveTime;
  Vec2 Dove_moveStartPos;
};

}  // namespace featherfield
