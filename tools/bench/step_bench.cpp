#include <benchmark/benchmark.h>

#include "platform/scene/sprite.h"
#include "support/stage.h"

namespace featherfield {
namespace {

// Moves in every frame, and turns round whenever its wait is over.
class Wanderer : public Component {
 public:
  explicit Wanderer(Wait wait) : wait_(wait) {}

 private:
  void OnEnable() override { StartRoutine(Wander()); }
  void Update() override { node().position.x += speed_ * DeltaTime(); }

  Routine Wander() {
    while (true) {
      co_await wait_;
      speed_ = -speed_;
    }
  }

  Wait wait_;
  float speed_ = 1;
};

// The hidden ones have all been shown once, and lie between the active ones.
void Step500ActiveAmong5000Hidden(benchmark::State& state, Wait wait) {
  Stage stage;
  for (int i = 0; i < 5500; ++i) {
    Node& node = stage.root().AddChild("Dove");
    node.Add<Sprite>("dove");
    node.Add<Wanderer>(wait);
  }
  stage.Frame();
  for (std::size_t i = 0; i < 5500; ++i) stage.root().child(i).SetActive(i % 11 == 0);
  stage.Frame();

  for (auto _ : state) stage.runtime().Step(1.0 / 60);
}
BENCHMARK_CAPTURE(Step500ActiveAmong5000Hidden, TimedWaits, Seconds(0.25))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Step500ActiveAmong5000Hidden, ResumedEveryFrame, NextFrame())
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace featherfield
