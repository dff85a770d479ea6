/*
 * Small test components that poke the running game: they change the time scale, write into the
 * save, log a table, stack popups and send icons flying. Those that write to the save set values
 * outright instead of adding to them, so pressing twice leaves the same values. The icons end in
 * Punch, which shakes the counter they reach.
 */
#include "shell/development/test_components.h"

#include <algorithm>

#include "core/hub/prefs.h"
#include "core/tables/csv_reader.h"
#include "platform/base/log.h"
#include "platform/services/resources.h"
#include "shell/development/cheat_btns.h"

namespace featherfield {
namespace {

constexpr float kFastTimeScale = 40;

// Shakes the node's size, less with each swing.
void Punch(Node& node) {
  constexpr int kSwings = 10;
  constexpr float kStrength = 0.2f;
  constexpr float kSeconds = 0.3f;
  // A shake may still be under way when the next icon arrives, so it is stopped and the size put
  // back first.
  node.KillTweens();
  node.scale = Uniform(1);
  Tween& tween = node.Animate();
  // Ten swings of 0.03 seconds, to 1.2, then about 0.82, and so on; the last has a swing of 0 and
  // ends at exactly 1.
  for (int left = kSwings - 1; left >= 0; --left) {
    const float swing = kStrength * static_cast<float>(left) / (kSwings - 1);
    tween.ScaleTo(left % 2 == 1 ? 1 + swing : 1 - swing, kSeconds / kSwings);
  }
}

}  // namespace

void DebugMode::OnSpeedBtnClick() {
  runtime().timeScale = runtime().timeScale == 1 ? kFastTimeScale : 1;
}

void DebugMode::AbilityTest() {
  for (const int number : {12, 39}) {
    store().Set(kDoveFound(number), true);
    store().Set(kMutantLook(number), true);
    // For 12 this marks the mutants 11, 12 and 13; for 39, 38 to 40.
    for (const int mutant : {number - 1, number, number + 1}) {
      store().Set(kMutantFound(mutant), true);
    }
  }
  store().Save();
}

void TestScript::CoinBtn() {
  store().SetAndSave(kFeathers, 90'000'000'000'000'000);
  PF().CoinTextUpdate();
}

void TestScript::DiaBtn() {
  store().SetAndSave(kDiamonds, 99'999);
  PF().DiaTextUpdate();
}

void TestScript::GoldCoinBtn() { store().SetAndSave(kGoldenFeathers, 9'999); }

void Eraser::Start() { RestartWithoutSave(runtime()); }

void csvTest::Start() {
  for (const CsvRow& row : CSVReader::Read(runtime().services().resources.ReadText(temp))) {
    const auto cell = row.cells.find(nameColumn);
    if (cell == row.cells.end()) continue;
    // A cell that holds no string is passed over.
    if (const auto* name = std::get_if<std::string>(&cell->second)) Log("csvTest " + *name);
  }
}

void PopupManager::AddPopup(Node& popup) {
  // A popup already on show would otherwise enter the stack twice.
  if (popup.activeInHierarchy()) return;
  popup.BringToFront();
  popup.SetActive(true);
  testPopups.emplace_back(popup);
}

void PopupManager::RemovePopup() {
  Log("testPopups " + std::to_string(testPopups.size()));
  if (testPopups.empty()) return;
  testPopups.back()->SetActive(false);
  testPopups.pop_back();
}

void TestPopup::CloseTestPopup() {
  PopupManager& manager = *Instance<PopupManager>();
  const auto isThis = [this](const Handle<Node>& popup) { return &*popup == &node(); };
  if (std::ranges::any_of(manager.testPopups, isThis)) manager.RemovePopup();
}

Routine TestManager::Spread(Handle<Node> icon, Handle<Node> target) {
  constexpr int kBursts = 3;
  constexpr int kCopies = 15;
  for (int burst = 0; burst < kBursts; ++burst) {
    for (int i = 0; i < kCopies; ++i) {
      Node& copy = icon->CopyLook(*canvasTr);
      copy.SetActive(true);
      const Vec2 offset{random().Float(-1, 1), random().Float(-1, 1)};
      copy.Animate()
          .MoveTo(icon->WorldPosition() + offset, random().Float(0.2f, 0.5f))
          .MoveTo(target->WorldPosition(), 0.3f)
          .Then(*target, [target] { Punch(*target); })
          .ThenDestroy();
    }
    // Forty-five icons in all, fifteen every tenth of a second in real time.
    co_await RealSeconds(0.1);
  }
}

}  // namespace featherfield
