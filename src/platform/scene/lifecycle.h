#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/base/handle.h"

namespace featherfield {

class Component;
class Node;
class Scheduler;

// Tells components of the moments of their lives, always in the order they were added.
class Lifecycle {
 public:
  explicit Lifecycle(Scheduler& scheduler) : scheduler_(scheduler) {}

  void Adopt(Component& component);
  // Wakes, enables or disables each of them, as its own switch and its node now ask.
  void Refresh(std::vector<Component*> components);
  // Nothing that `build` adds wakes before it has returned.
  void Assemble(const std::function<void()>& build);

  void StartNewcomers();
  void UpdateAll();
  static void Pause(Node& root);
  static void Quit(Node& root);

  void Doom(Node& node);
  void DestroyDoomed();

 private:
  static void Collect(const Node& node, std::vector<Component*>& components);
  static void Tell(const std::vector<Node*>& nodes, void (Component::*moment)());
  static void EmptyHandles(Node& node);
  void Refresh(Component& component);

  Scheduler& scheduler_;
  std::uint64_t added_ = 0;
  bool assembling_ = false;
  std::vector<Component*> assembled_;
  std::vector<Handle<Component>> newcomers_;  // Enabled since the last start phase.
  std::vector<Handle<Component>> updating_;   // Those that have frames, in order.
  std::vector<Handle<Node>> doomed_;
};

}  // namespace featherfield
