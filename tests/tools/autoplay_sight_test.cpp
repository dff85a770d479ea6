#include "autoplay/sight.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>

#include "minigames/whack/whack_a_mole.h"
#include "support/field_journey.h"

namespace featherfield {
namespace {

class AutoplaySight : public FieldJourney {
 protected:
  void SetUp() override {
    FieldJourney::SetUp();
    PrepareSeason2Open();
  }

  WhackAMole& whack() { return *runtime().Instance<WhackAMole>(); }
};

// The player's eyes against the game's own record of each stump, over a round in which every kind
// of dove comes up, rising, standing and sinking.
TEST_F(AutoplaySight, TellsTheFourDovesApartAndNeverSeesOneThatIsNotThere) {
  ComeBack();
  Show(SEASON::_2);
  Tap("ContentsActivePanel");
  Tap("Basic_GameEnter");  // The upper of the two cards.
  Tap("Game_GameStart");
  constexpr std::array kAsSeen{Stump::kPlain, Stump::kSilver, Stump::kGolden, Stump::kThief,
                               Stump::kEmpty};
  std::map<Stump, int> seenRight;
  for (int glance = 0; glance < 280 && whack().IsPlaying(); ++glance) {
    // The first level brings no golden doves of its own.
    if (glance % 8 == 0) {
      const auto& holes = whack().Dove_objs;
      const auto free =
          std::ranges::find_if(holes, [](const auto& hole) { return hole->IsFree(); });
      if (free != holes.end()) (*free)->Basic_ActiveStart(DOVE_TYPE::GOLDEN);
    }
    Wait(0.1);
    const Screen screen = driver().Look();
    std::size_t index = 0;
    for (const StumpSeen& seen : LookIntoStumps(driver(), screen)) {
      while (!std::string_view(screen.things[index].name).starts_with("HOLE")) ++index;
      const int hole = std::stoi(screen.things[index++].name.substr(4));
      const auto type = static_cast<std::size_t>(whack().Dove_objs.at(hole)->type());
      if (seen.stump == Stump::kEmpty) continue;
      EXPECT_EQ(seen.stump, kAsSeen.at(type)) << "hole " << hole << " at glance " << glance;
      ++seenRight[seen.stump];
    }
  }
  for (const Stump stump : {Stump::kPlain, Stump::kSilver, Stump::kGolden, Stump::kThief}) {
    EXPECT_GT(seenRight[stump], 5) << static_cast<int>(stump);
  }
}

}  // namespace
}  // namespace featherfield
