#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/handle.h"
#include "platform/scene/routine.h"
#include "platform/services/language.h"

namespace featherfield {

class Node;
class Random;
class Runtime;
class SaveStore;

// A piece of behaviour on a node. Whenever several components are told of the same moment, they
// are told in the order they were added.
class Component : public Object {
 public:
  Node& node() const { return *node_; }

  // A disabled component has no frames; its routines go on.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and on a node that is active in the hierarchy.
  bool IsRunning() const { return running_; }

  // Runs the routine at once up to its first wait. It ends when the node is deactivated or
  // destroyed, and is never begun on an inactive node.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);

 protected:
  // Right after being added, active or not. The constructor cannot reach the node; this can.
  virtual void OnAdded() {}
  // Once, when the node is first active in the hierarchy. A scene is whole before any of it wakes.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, before the first Update.
  virtual void Start() {}
  // Every frame. Not overriding it costs nothing: this one takes the component off the list.
  virtual void Update() { hasFrames_ = false; }
  virtual void OnDisable() {}
  // The app is going to the background.
  virtual void OnPause() {}
  // The app is quitting. Everything is disabled and destroyed afterwards.
  virtual void OnQuit() {}
  // Everything that is destroyed along with this component can still be read.
  virtual void OnDestroy() {}

  Runtime& runtime() const;
  SaveStore& store() const;
  Random& random() const;
  // The length of this frame in seconds of game time.
  float DeltaTime() const;
  std::string Localize(std::string_view term) const;
  // The language of the words, which also writes the figures among them.
  Language ShownLanguage() const;

 private:
  friend class Lifecycle;
  friend class Node;

  Node* node_ = nullptr;
  std::uint64_t order_ = 0;
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
  bool started_ = false;
  bool hasFrames_ = true;
  bool listed_ = false;
  bool hasRoutines_ = false;
};

}  // namespace featherfield
