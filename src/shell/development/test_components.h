#pragma once

#include <string>
#include <vector>

#include "core/game_component.h"

// Small things to try the game with. They ask for no development build: only the development panel
// may carry them.

namespace featherfield {

class DebugMode : public GameComponent {
 public:
  void OnSpeedBtnClick();
  // Writes a few mutants into the save. Their abilities apply from the next start.
  void AbilityTest();
};

class TestScript : public GameComponent {
 public:
  void CoinBtn();
  void DiaBtn();
  void GoldCoinBtn();
};

// Wipes the save when it starts, so it waits on a hidden node.
class Eraser : public GameComponent {
 public:
  void Erase() { node().SetActive(true); }

 private:
  void Start() override;
};

// Logs a table's names when it starts.
class csvTest : public GameComponent {
 public:
  std::string temp;  // The table's path.
  std::string nameColumn;

 private:
  void Start() override;
};

// A stack of popups, of which the top one is the first to go.
class PopupManager : public GameComponent {
 public:
  std::vector<Handle<Node>> testPopups;

  void AddPopup(Node& popup);
  void RemovePopup();
};

class TestPopup : public GameComponent {
 public:
  void OpenTestPopup() { Instance<PopupManager>()->AddPopup(node()); }
  void CloseTestPopup();
};

// Bursts of icons that scatter and then gather at a counter.
class TestManager : public GameComponent {
 public:
  Handle<Node> testDia;  // Both hidden.
  Handle<Node> testFe;
  Handle<Node> canvasTr;
  Handle<Node> diaPos;
  Handle<Node> fePos;

  void SpreadDiamonds() { StartRoutine(Spread(testDia, diaPos)); }
  void SpreadFeathers() { StartRoutine(Spread(testFe, fePos)); }

 private:
  // They set out from where `icon` is.
  Routine Spread(Handle<Node> icon, Handle<Node> target);
};

}  // namespace featherfield
