/*
 * Plays the intro as a script on a worker thread, which never touches the scene itself. Zoom goes
 * through the meeting, the merging and the title in order, queueing each change as a command.
 * Update runs one command a frame on the main thread, and ThreadWait holds the script back until
 * the queue is empty. A wait that answers false ends the script at once, so every step passes that
 * answer up.
 */
#include "core/timeline/scene1.h"

#include "platform/services/device.h"

namespace featherfield {
namespace {

constexpr int kStepMs = 20;  // Between two steps of the camera.
constexpr int kBeatMs = 200;
constexpr Vec2 kMeetingPoint{-0.43f, 0};
constexpr float kTitleCameraSize = 6.5f;
constexpr Vec2 kNamePlace{0, 3.5f};

}  // namespace

void scene1::Awake() {
  guText1->SetText(Localize("구?"));
  guText2->SetText(Localize("구!"));
}

void scene1::Start() {
  thread_.Start(runtime().services().clock, [this](Worker::Thread& self) { Zoom(self); });
  versionText->SetText("version " + runtime().services().device.AppVersion() + "  ");
}

void scene1::Update() {
  // While VersionCheck is false this is tried anew each frame, so the button appears as soon as
  // the flag turns true. Once it is shown, this line leaves it alone.
  if (isEnd && !startButton->activeSelf()) startButton->SetActive(VersionCheck);
  threadElements.RunOne();
}

void scene1::Zoom(Worker::Thread& self) {
  if (!Meet(self) || !Merge(self) || !ThreadWait(self, 1000)) return;
  QueueTitle();
  // The wait outlasts the one-second tweens of the title, so the button does not appear before
  // they are over. The flag is atomic because Update reads it on another thread.
  if (ThreadWait(self, 1100)) isEnd = true;
}

bool scene1::ThreadWait(Worker::Thread& self, int milliseconds) const {
  return threadElements.SleepUntilDone(self, std::chrono::milliseconds(milliseconds),
                                       std::chrono::milliseconds(1));
}

bool scene1::Meet(Worker::Thread& self) {
  for (float size = 5; size >= 1; size -= 0.2f) {
    // Waiting before each step also waits for the previous command, so a slow frame stretches the
    // zoom instead of piling up camera sizes.
    if (!ThreadWait(self, kStepMs)) return false;
    QueueCameraSize(size);
  }
  if (!Coo(self, &scene1::goo1) || !ThreadWait(self, kBeatMs)) return false;

  QueueShown(&scene1::dove_2, true);
  for (float size = 1.5f; size <= 3; size += 0.2f) {
    if (!ThreadWait(self, kStepMs)) return false;
    QueueCameraSize(size);
  }
  if (!ThreadWait(self, kBeatMs)) return false;
  for (float x = 0; x >= -0.4f; x -= 0.1f) {
    if (!ThreadWait(self, kStepMs)) return false;
    QueueCameraX(x);
  }
  return Coo(self, &scene1::goo2);
}

bool scene1::Coo(Worker::Thread& self, Handle<Node> scene1::*bubble) {
  // Shows the bubble on the first pass and hides it on the second, with a beat before each.
  for (const bool shown : {true, false}) {
    if (!ThreadWait(self, kBeatMs)) return false;
    QueueShown(bubble, shown);
  }
  return true;
}

bool scene1::Merge(Worker::Thread& self) {
  if (!ThreadWait(self, kBeatMs)) return false;
  threadElements.Push([this] { dove_1->Animate().MoveTo(kMeetingPoint, 0.5f); });
  threadElements.Push([this] { dove_2->Animate().MoveTo(kMeetingPoint, 0.5f); });

  // The doves need half a second to reach the meeting point, so they have arrived before the smoke
  // hides the exchange.
  if (!ThreadWait(self, 1000)) return false;
  threadElements.Push([this] { Spawn(smoke, kMeetingPoint, 1); });
  QueueShown(&scene1::dove_1, false);
  QueueShown(&scene1::dove_2, false);
  QueueShown(&scene1::dove_3, true);
  return true;
}

void scene1::QueueTitle() {
  QueueCameraX(0);
  QueueCameraSize(kTitleCameraSize);
  QueueShown(&scene1::dove_3, false);
  // One command for all three, so that they change in the same frame. As separate commands they
  // would be spread over three.
  threadElements.Push([this] {
    night->SetActive(false);
    meadow->SetActive(true);
    nameImage->node().SetActive(true);
  });
  threadElements.Push([this] { nameImage->node().Animate().MoveTo(kNamePlace, 1); });
  threadElements.Push([this] { black->node().Animate().FadeTo(0, 1); });
}

void scene1::QueueCameraSize(float size) {
  threadElements.Push([this, size] { runtime().camera.size = size; });
}

void scene1::QueueCameraX(float x) {
  threadElements.Push([this, x] { runtime().camera.position = {x, 0}; });
}

void scene1::QueueShown(Handle<Node> scene1::*object, bool shown) {
  threadElements.Push([this, object, shown] { (this->*object)->SetActive(shown); });
}

}  // namespace featherfield
