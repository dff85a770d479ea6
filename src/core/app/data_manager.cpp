/*
 * Carries the player's progress and settings from scene to scene. Awake reads them from the store,
 * fits the field and starts the backup routine; Start adds the one that counts play time. From
 * then on Update refits the field when the screen's shape changes, and Save writes the values
 * back. Restart drops this object and goes back to the logo scene, where the values are read anew.
 */
#include "core/app/data_manager.h"

#include "core/app/screen_fit.h"
#include "core/numbers/saturating.h"
#include "platform/services/device.h"

namespace featherfield {
namespace {

constexpr double kBackupSeconds = 1800;
constexpr double kEdgeLayoutDelay = 0.1;

}  // namespace

void DataManager::Awake() {
  runtime().targetFrameRate = 60;
  Instance<DataManager>() = this;
  node().KeepAcrossScenes();

  const Services& services = runtime().services();
  isDebugBuild = services.isDevelopmentBuild;
  const int systemLanguage = static_cast<int>(services.device.SystemLanguage());
  // A stored language wins over the system's, which only serves as the default while none is
  // stored.
  sl = OfferedOrEnglish(store().Get(kLanguage, systemLanguage)).language;
  runtime().localization().SetLanguage(sl);
  userInfo.devID = userInfo.accountID = services.device.Identity();

  Load();
  FitFieldBounds();
  StartRoutine(BackUpPeriodically());
}

void DataManager::Start() { StartRoutine(CountPlayTime()); }

void DataManager::Update() {
  if (runtime().viewport().Aspect() == fittedAspect_) return;
  // The camera is refitted only if the current scene has asked for it through SetResolution;
  // otherwise just the field rectangle follows the window.
  fitsCamera_ ? SetResolution() : FitFieldBounds();
}

void DataManager::OnQuit() {
  // Save() leaves the language out, so it is written here first and goes to the store with the
  // rest.
  store().Set(kLanguage, static_cast<int>(sl));
  Save();
}

void DataManager::Load() {
  tutorial = store().Get(kTutorialStep);
  lastSaveTime = store().Get(kLastSaveTime);
  totalPlayTime = store().Get(kTotalPlaySeconds);
  repeatQuest->LoadRepeatQuest();
}

void DataManager::Save() {
  store().Set(kTutorialStep, tutorial);
  store().Set(kLastSaveTime, lastSaveTime);
  store().Set(kTotalPlaySeconds, totalPlayTime);
  repeatQuest->SaveRepeatQuest();
  store().Save();
}

bool DataManager::IsInternetAvailable() const {
  return runtime().services().device.IsNetworkReachable();
}

Vec2 DataManager::RandomFieldPoint() const {
  const float x = random().Float(posMin.x, pos.x);
  return {x, random().Float(posMin.y, pos.y)};
}

void DataManager::KeepFieldClearOf(std::optional<Rect> cover) {
  if (cover == fieldCover_) return;
  fieldCover_ = cover;
  FitFieldBounds();
}

void DataManager::FitFieldBounds() {
  fittedAspect_ = runtime().viewport().Aspect();
  // Starts from the whole field each time, so that one cover after another does not shrink it step
  // by step.
  Rect bounds = FieldBoundsFor(fittedAspect_);
  if (fieldCover_) bounds = FieldClearOf(bounds, *fieldCover_);
  pos = bounds.max;
  posMin = bounds.min;
}

void DataManager::SetResolution() {
  fitsCamera_ = true;
  runtime().camera.size = CameraSizeFor(runtime().viewport().Aspect());
  FitFieldBounds();
  // Drops a layout still waiting, so a run of quick size changes lays the edge out once, 0.1
  // seconds after the last.
  StopRoutine(edgeLayout_);
  edgeLayout_ = StartRoutine(LayOutFieldEdge());
}

Routine DataManager::LayOutFieldEdge() {
  co_await RealSeconds(kEdgeLayoutDelay);
  if (item) item->SetResolution();
}

void DataManager::LoadScene(SceneIndex scene) {
  isGameScene = scene == kMainScene;
  // Cleared before the new scene comes, which keeps the old camera fitting until it calls
  // SetResolution itself.
  fitsCamera_ = false;
  KeepFieldClearOf(std::nullopt);
  runtime().LoadScene(scene);
}

void DataManager::Restart() {
  // The scene goes along with this object, not after it: its threads read isGameScene until then.
  for (const auto& other : runtime().root().children()) {
    if (!other->keptAcrossScenes()) other->Destroy();
  }
  // This node is kept across scenes, so the loop above passes it over and it has to be destroyed
  // by name.
  node().Destroy();
  LoadScene(kLogoScene);
}

Routine DataManager::BackUpPeriodically() {
  while (true) {
    // The wait comes first: the earliest backup is 30 minutes after Awake, and one that is skipped
    // is tried again 30 minutes later.
    co_await Seconds(kBackupSeconds);
    if (IsPastFirstSteps()) Instance<CloudBackup>()->SaveData();
  }
}

Routine DataManager::CountPlayTime() {
  while (true) {
    co_await Seconds(1);
    // Scenes 2 to 4 count, which takes in the merge game and the challenge; the logo and loading
    // scenes, 0 and 1, do not.
    if (runtime().SceneIndex() < kMainScene) continue;
    totalPlayTime = SaturatingAdd(totalPlayTime, 1);
    // Goes with this frame's commit, so that a kill costs at most the second under way.
    store().SetAndSave(kTotalPlaySeconds, totalPlayTime);
    repeatQuest->UpdateRepeatQuestValue(RepeatQuestType::PlayTime, 1);
  }
}

}  // namespace featherfield
