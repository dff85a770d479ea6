#pragma once

#include <atomic>

#include "core/game_component.h"
#include "core/timeline/command_queue.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace featherfield {

// The intro: two doves meet in the dark and merge, and the cover lifts on the title.
class scene1 : public GameComponent {
 public:
  Handle<Image> black;
  Handle<Node> dove_1;
  Handle<Node> dove_2;
  Handle<Node> dove_3;  // What the two become.
  Handle<Node> goo1;    // Their speech bubbles.
  Handle<Node> goo2;
  Handle<Text> guText1;
  Handle<Text> guText2;
  Prefab smoke;
  Handle<Image> nameImage;
  // The one gives way to the other as the name appears. Under the cover, the meadow would be
  // rasterised anew at step after step of the zoom.
  Handle<Node> night;
  Handle<Node> meadow;
  Handle<Text> versionText;
  Handle<Node> startButton;

  std::atomic<bool> isEnd = false;
  bool VersionCheck = true;  // The start button may be shown. For the main thread only.

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnQuit() override { thread_.Stop(); }

  // These run on the intro's thread. Those that wait answer false when it is to end.
  void Zoom(Worker::Thread& self);
  bool ThreadWait(Worker::Thread& self, int milliseconds) const;
  bool Meet(Worker::Thread& self);
  bool Coo(Worker::Thread& self, Handle<Node> scene1::*bubble);
  bool Merge(Worker::Thread& self);
  void QueueTitle();
  void QueueCameraSize(float size);
  void QueueCameraX(float x);
  // The member is named, not read: handles belong to the main thread.
  void QueueShown(Handle<Node> scene1::*object, bool shown);

  CommandQueue threadElements;
  Worker thread_;
};

}  // namespace featherfield
