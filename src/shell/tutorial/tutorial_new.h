#pragma once

#include <functional>
#include <vector>

#include "core/game_component.h"
#include "platform/widgets/text.h"
#include "shell/tutorial/finger.h"

namespace featherfield {

// Leads a new player from the first throw to the first gift, and hands a save that is further along
// to the season-2 tutorial. It blocks nothing. DataManager::tutorial is the step under way.
class TutorialNew : public GameComponent {
 public:
  Handle<Node> tutorialTextPanel;
  Handle<Text> tutoText;
  Handle<Finger> finger;
  Handle<Node> firstFreeDIA;  // The gift's popup.

  // The controls that the finger is led to.
  Handle<Node> foodButton;
  Handle<Node> mergeSwitch;
  Handle<Node> mergeSwitchYes;  // In the popup that the switch opens.
  Handle<Node> shopTab;
  Handle<Node> fieldPageTab;
  Handle<Node> capacityButton;
  Handle<Node> diamondShopTab;
  Handle<Node> unfoldButton;
  Handle<Node> endlessFoodButton;
  Handle<Node> burningButton;
  Handle<Node> burningBuyButton;

  static constexpr int kGiftDiamonds = 100;

  // The gift's popup is still to come, and with it the first mutant: nothing else may hand that
  // out meanwhile, or its diamonds would be paid twice.
  static bool IsGiftAhead(const SaveStore& store, int tutorial);

  void FirstFreeDIA();

 private:
  void Update() override;

  Routine RunSteps();
  Routine RunStep(int step);
  // Tested at once and then every second.
  Routine Until(std::function<bool()> done);
  Routine GiveGift();
  void ShowLine(int number);
  // While the finger is still on the present of the step before, the line still speaks of it.
  Routine SayWhatTheFingerShows(int number);
  bool HasSeason2TakenOver() const;
  void LeadAlong(std::vector<Handle<Node>> route);
  Finger::Goal MergeGoal() const;
  Finger::Goal EndlessFoodGoal() const;
  Finger::Goal BurningGoal() const;
};

}  // namespace featherfield
