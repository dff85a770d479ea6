#pragma once

#include <vector>

#include "core/game_component.h"
#include "platform/widgets/text.h"
#include "shell/tutorial/finger.h"
#include "shell/tutorial/tutorials_data.h"

namespace featherfield {

// Walks the player from the first final dove into season 2. An overlay blocks everything but the
// highlights of the phase, and pressing one always moves on, whatever the real control makes of it.
// Only the first phase and the end are stored: a restart takes the walk from its beginning.
class Season2Tutorial : public GameComponent {
 public:
  static constexpr int kFirstPhase = 10;
  static constexpr int kGiftFeathers = 4;

  Handle<Node> tutorialTextPanel;
  Handle<Text> tutoText;
  Handle<Finger> finger;
  Handle<Node> Season2_background;
  std::vector<TutorialsData> Season2_tutorialDatas;  // From the first phase on.
  Handle<Node> Season2_endPopUp;

  // Begins to answer on the bus, and takes up a walk that the save has begun.
  void Resume();
  // Asks for the next phase. Asking twice before it has come asks once.
  void Season2_Switch() { Season2_isSwitch = true; }
  // That highlight of the phase has been pressed.
  void Basic_Click(int highlight);

 private:
  void Update() override;

  void NextPhase();
  void ShowPhase(const TutorialsData& phase);
  void StoreProgress();
  // Null before the first phase and from the end popup on.
  const TutorialsData* ShownPhase() const;

  int Season2_phase = 0;
  bool Season2_isSwitch = false;
};

}  // namespace featherfield
