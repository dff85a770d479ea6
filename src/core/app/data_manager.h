#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "core/app/scene_index.h"
#include "core/game_component.h"
#include "core/upward_calls.h"

namespace featherfield {

enum class ACCOUNT_TYPE { GUEST, GOOGLE, APPLE };

struct UserInfo {
  ACCOUNT_TYPE accountType = ACCOUNT_TYPE::GUEST;
  std::string userID;  // The account's node key in the cloud; empty until the account is settled.
  std::string devID;
  std::string accountID;
};

// The lifetime object: made in the logo scene and kept through every scene after it. It holds what
// belongs to no scene, and writes it to the store when the app pauses or quits and when it is
// itself destroyed.
class DataManager : public GameComponent {
 public:
  bool isDebugBuild = false;
  Language sl = Language::kEnglish;  // Always one of the offered languages.
  UserInfo userInfo;
  int tutorial = 0;
  std::int64_t totalPlayTime = 0;  // Seconds.
  std::string lastSaveTime;        // Of the last cloud backup.
  // The field's threads run while it is true.
  std::atomic<bool> isGameScene = false;

  Handle<ResourcesManager> RM;
  Handle<RepeatQuestProgress> repeatQuest;
  Handle<FieldEdgeLayout> item;  // Empty outside the main scene.

  // The field rectangle's top right and bottom left corners, about a field's origin.
  Vec2 pos;
  Vec2 posMin;
  // Draws x, then y.
  Vec2 RandomFieldPoint() const;
  // While something stands over the field, such as a tutorial's line, the doves keep out from
  // under it: the field rectangle gives up its top or its bottom to it. In world units; none gives
  // the screen's whole field back. A new scene has the whole field.
  void KeepFieldClearOf(std::optional<Rect> cover);

  // The first-run tutorial is far enough along for the save to be worth a backup.
  bool IsPastFirstSteps() const { return tutorial > 5; }
  bool IsInternetAvailable() const;

  void Load();
  void Save();
  // Fits the camera and the field rectangle to the screen, now and whenever the window changes
  // until the scene ends.
  void SetResolution();

  // Both take effect at the end of the frame.
  void LoadScene(SceneIndex scene);
  // Starts again from the logo scene with a new lifetime object.
  void Restart();

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override { Save(); }
  void OnPause() override { Save(); }
  void OnQuit() override;

  void FitFieldBounds();
  Routine LayOutFieldEdge();
  Routine BackUpPeriodically();
  Routine CountPlayTime();

  float fittedAspect_ = 0;
  bool fitsCamera_ = false;
  std::optional<Rect> fieldCover_;
  RoutineId edgeLayout_{};
};

}  // namespace featherfield
