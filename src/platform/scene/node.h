#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/base/handle.h"
#include "platform/scene/component.h"
#include "platform/scene/graphic.h"
#include "platform/scene/place.h"
#include "platform/scene/tween.h"

namespace featherfield {

// An object of the scene. In the world it is measured in units, y up; below a canvas in canvas
// pixels, y down. World positions work for both, so a dove's coin can fly to a counter.
class Node final : public Object {
 public:
  enum class Space {
    kInherited,
    kScreenCanvas,  // Covers the screen wherever the camera is, over the world.
    kWorldCanvas,   // Widgets that stand in the world, among the sprites. They take no pointer.
  };

  std::string name;
  Place place;
  Vec2 position;  // From where `place` puts it, in the parent's measure.
  Vec2 scale{1, 1};
  float rotation = 0;  // Degrees: anticlockwise in the world, clockwise on a canvas.
  float opacity = 1;   // Also of everything below it.
  bool clipsChildren = false;
  bool takesPointer = false;    // Set by images and buttons: nothing under it is reached.
  bool ignoresPointer = false;  // The pointer passes through this node and everything below it.

  Runtime& runtime() const { return runtime_; }
  Node* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  Node& child(std::size_t index) const { return *children_.at(index); }
  // Follows names separated by "/". Null when there is no such node.
  Node* Find(std::string_view path) const;

  // Later children draw over earlier ones.
  Node& AddChild(std::string childName, Place childPlace = {});
  // Nothing added to it wakes until it is shown.
  Node& AddHiddenChild(std::string childName, Place childPlace = {});
  // Canvases of a higher order draw over those of a lower. A canvas cannot lie on a canvas.
  Node& AddCanvas(std::string childName, int order, Space space = Space::kScreenCanvas);
  Space space() const { return space_; }
  int canvasOrder() const { return canvasOrder_; }
  // Moves it over its siblings.
  void BringToFront();

  template <std::derived_from<Component> T, typename... Args>
  T& Add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    if constexpr (std::derived_from<T, Graphic>) graphic_ = &component;
    Attach(std::move(owned));
    return component;
  }
  // The first component of that type, or null.
  template <typename T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  // What the node draws. It has one graphic at most.
  Graphic* graphic() const { return graphic_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Takes effect at the end of the frame; until then the node can still be read.
  void Destroy();
  bool IsBeingDestroyed() const { return doomed_ || (parent_ && parent_->IsBeingDestroyed()); }
  // For a child of the root: it outlives the scene that it was made in.
  void KeepAcrossScenes() { kept_ = true; }
  bool keptAcrossScenes() const { return kept_; }

  Vec2 Size() const;
  Transform ToParent(Vec2 parentSize) const;
  Transform ToWorld() const;
  Vec2 WorldPosition() const { return ToWorld().origin; }
  void SetWorldPosition(Vec2 world) { position = PositionFor(world); }
  // The `position` that would put the node at that world point.
  Vec2 PositionFor(Vec2 world) const;

  // Begins a tween beside any that are running: `node.Animate().MoveTo(target, 0.5f);`.
  Tween& Animate();
  void KillTweens();

  // A copy of what this node and its children look like, under `newParent`, without behaviour.
  Node& CopyLook(Node& newParent) const;

 private:
  friend class Lifecycle;
  friend class Runtime;

  Node(Runtime& runtime, Node* parent) : runtime_(runtime), parent_(parent) {}

  void Attach(std::unique_ptr<Component> component);
  void CopyLookInto(Node& copy, const Node& wholeCopy) const;
  void PropagateActive(std::vector<Component*>& affected);

  Runtime& runtime_;
  Node* const parent_;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Graphic* graphic_ = nullptr;
  Space space_ = Space::kInherited;
  int canvasOrder_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool doomed_ = false;
  bool dismantled_ = false;  // Its destruction has begun, and it cannot be shown again.
  bool kept_ = false;
};

}  // namespace featherfield
