#pragma once

#include "core/game_component.h"
#include "platform/widgets/text_input.h"

namespace featherfield {

// The development panel's cheats. Outside a development build each does nothing.
class CheatBtns : public GameComponent {
 public:
  Handle<TextInput> stateofN;  // A dove's number.

  void Cheat_Feather();
  void Cheat_GoldFeather();
  void Cheat_Dia();
  void Cheat_AllMutantOpen();
  void MutantCheatOn();
  void MutantCheatOff();

  void EggCreate();
  void CreateNStateDove();
  // Wipes the save and quits.
  void DeleteGameData();

 private:
  void Basic_DoveInstantiate(int doveNumber);
};

// Hides its node in a player's build, as soon as that is first shown: for what only a development
// build may show.
class OnlyDebugMode : public GameComponent {
 private:
  void Awake() override;
};

// Starts the game again on an empty save, at the end of the frame.
void RestartWithoutSave(Runtime& runtime);

}  // namespace featherfield
