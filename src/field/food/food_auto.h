#pragma once

#include <array>
#include <atomic>
#include <functional>

#include "core/game_component.h"
#include "core/timeline/command_queue.h"
#include "platform/widgets/image.h"

namespace featherfield {

inline constexpr SaveKey<int> kFeederLevel{"foodAutoPRICE", 0};  // 0 until it is bought.
// Seconds between the feeder's throws, by its level.
inline constexpr std::array<float, 17> arrFoodAuto{30, 30, 29, 28, 27, 26, 25, 24, 23,
                                                   22, 21, 20, 19, 18, 17, 16, 15};

// The automatic feeder. It sets to work when the shop shows its node. A thread keeps its time, and
// each throw is one of the food button's.
class FoodAuto : public GameComponent {
 public:
  Handle<Image> foodAutoFilled;
  std::function<void()> onThrow;  // For the figure's motion.

 private:
  enum class ELEMENT_TYPE { GET_PRICE, FILL_AMOUNT, DOUBLE_PERCENTAGE, FOOD_THROW };
  static constexpr int kPending = -1;

  void Start() override { Basic_Start(); }
  void Update() override { Basic_Update(); }
  void OnQuit() override { thread0.Stop(); }

  void Basic_Start();
  void Basic_Update();
  void Doing(ELEMENT_TYPE type, float value);
  void Queue(ELEMENT_TYPE type, float value = 0);

  // These run on the feeder's thread. Those that wait answer false when it is to end.
  void Basic_FoodAutoThread(Worker::Thread& self);
  bool Fill(Worker::Thread& self);
  bool Throw(Worker::Thread& self);
  bool Sleep(Worker::Thread& self, std::chrono::milliseconds duration) const;

  CommandQueue Basic_threadElements;
  // The main thread's answers to the commands that ask for them.
  std::atomic<int> Basic_price = kPending;
  std::atomic<int> Basic_doublePercentage = kPending;
  // What the thread needs of the hub and the lifetime object, copied for it every frame.
  std::atomic<bool> isGameScene_ = true;
  std::atomic<bool> isOn_ = false;
  std::atomic<float> secondsOff_ = 0;
  std::atomic<int> doublePercent_ = 0;
  Worker thread0;
};

}  // namespace featherfield
