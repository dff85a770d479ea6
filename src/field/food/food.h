#pragma once

#include <functional>
#include <vector>

#include "core/game_component.h"
#include "field/hold_repeat.h"
#include "platform/widgets/image.h"

namespace featherfield {

// The food button: a stock that refills by itself, and throws that hatch into season-1 doves.
// Thrown food already holds its dove's place on the field.
class Food : public GameComponent {
 public:
  std::function<Node&(int look)> foodPrefab;
  Handle<Image> foodCooltime;  // Fills up toward the next unit.

  // Reads the stock, its cap and its pace again, after something else has changed them.
  void FoodReset();
  // One throw, by the player, the feeder or burning mode.
  void FoodThrow();

  // Hatches at once whatever lies on the field.
  void HatchAll();

  // A food on the field, and the dove it hatches into. That dove is in the save from the throw on.
  struct Thrown {
    Handle<Node> food;
    int doveNumber;
  };
  const std::vector<Thrown>& InTheAir() const { return lying_; }

  // A tap throws once, on release; holding throws again and again.
  void Food_ButtonDown() { hold_.Press(); }
  void Food_ButtonUp();
  void Food_ButtonEnter() { hold_.SetOver(true); }
  void Food_ButtonExit() { hold_.SetOver(false); }

 private:
  static constexpr float Food_createTimer = 0.22f;  // Seconds between the throws of a hold.

  void Awake() override { FoodReset(); }
  void Update() override;
  // Hatched rather than left to the next start, so that their discoveries are not lost.
  void OnPause() override { HatchAll(); }
  void OnQuit() override { HatchAll(); }

  void Cooltime();
  bool IsFree() const;
  bool CheckRoom();
  void FoodThrow2();
  void Food_FoodCreate(Vec2 world);
  Routine DoveChange(Handle<Node> food);
  void Hatch(const Handle<Node>& food);

  std::vector<Thrown> lying_;  // In the order thrown.
  float time_ = 0;             // Seconds gathered toward the next unit.
  int foodCount = 0;
  int foodMaxCount = 0;
  float foodTime = 0;
  HoldRepeat hold_{Food_createTimer};
};

}  // namespace featherfield
