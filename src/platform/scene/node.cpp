/*
 * Builds and changes the tree of nodes and works out where each one lies. A node owns its children
 * and components; sizes and transforms are computed on demand by climbing to the root or to a
 * screen canvas. Activation runs the other way: PropagateActive updates the flags down the tree
 * and gathers the components affected, which the lifecycle is then told about. Destroying a node
 * only registers it there.
 */
#include "platform/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/runtime.h"

namespace featherfield {

Node* Node::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& candidate : children_) {
    // "Shop/Buy" looks for "Shop" here and for "Buy" inside it. The first child with a matching
    // name decides; a later one of the same name is not tried.
    if (candidate->name != path.substr(0, slash)) continue;
    return slash == std::string_view::npos ? candidate.get()
                                           : candidate->Find(path.substr(slash + 1));
  }
  return nullptr;
}

Node& Node::AddChild(std::string childName, Place childPlace) {
  Node& added = *children_.emplace_back(new Node(runtime_, this));
  added.name = std::move(childName);
  added.place = childPlace;
  // Copied directly, because a new node has no components to notify.
  added.activeInHierarchy_ = activeInHierarchy_;
  return added;
}

Node& Node::AddHiddenChild(std::string childName, Place childPlace) {
  Node& added = AddChild(std::move(childName), childPlace);
  // Hidden before anything is attached, so components added to it do not wake until it is shown.
  added.SetActive(false);
  return added;
}

Node& Node::AddCanvas(std::string childName, int order, Space space) {
  // Starts at this node itself, so canvases cannot be nested at any depth.
  for (const Node* above = this; above; above = above->parent_) {
    if (above->space_ != Space::kInherited) throw std::logic_error(childName + " is on a canvas");
  }
  Node& canvas = AddChild(std::move(childName));
  canvas.space_ = space;
  canvas.canvasOrder_ = order;
  return canvas;
}

void Node::BringToFront() {
  auto& siblings = parent_->children_;
  const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  // The others keep their order: moving B in A, B, C, D gives A, C, D, B. The node must have a
  // parent.
  std::rotate(self, self + 1, siblings.end());
}

void Node::Attach(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  // Must come before Adopt, which calls OnAdded, where the component may already use its node.
  added.node_ = this;
  runtime_.lifecycle_.Adopt(added);
}

void Node::SetActive(bool active) {
  if (dismantled_ || std::exchange(activeSelf_, active) == active) return;
  std::vector<Component*> affected;
  // All the flags below are updated before any callback runs, so a callback never sees a
  // half-switched tree.
  PropagateActive(affected);
  runtime_.lifecycle_.Refresh(std::move(affected));
}

void Node::PropagateActive(std::vector<Component*>& affected) {
  const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  // Stops where nothing changes: a child that is switched off itself stays inactive, and so does
  // everything below it.
  if (std::exchange(activeInHierarchy_, active) == active) return;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& below : children_) below->PropagateActive(affected);
}

void Node::Destroy() {
  // Calling it again has no effect, as the node is queued only once.
  if (!std::exchange(doomed_, true)) runtime_.lifecycle_.Doom(*this);
}

Vec2 Node::Size() const {
  // A screen canvas ignores its parent and fills the viewport. A root that is not a canvas has
  // size zero.
  if (space_ == Space::kScreenCanvas) return runtime_.viewport().canvasSize;
  return parent_ ? place.Size(parent_->Size()) : Vec2{};
}

Transform Node::ToParent(Vec2 parentSize) const {
  const Transform own = Transform::Of(place.Middle(parentSize) + position, scale, rotation);
  // Content of a world canvas is measured in pixels with y down, so a point at (0, 120) lies 1
  // unit below the canvas's origin.
  return space_ == Space::kWorldCanvas ? own * kPixelsToUnits : own;
}

Transform Node::ToWorld() const {
  // The climb ends here, since a screen canvas follows the camera and not its parent.
  if (space_ == Space::kScreenCanvas) return runtime_.camera.CanvasToWorld(runtime_.viewport());
  return parent_ ? parent_->ToWorld() * ToParent(parent_->Size()) : Transform{};
}

Vec2 Node::PositionFor(Vec2 world) const {
  // Undoes the placing in ToParent: the result, stored as position, puts the node's origin at that
  // world point. It needs a parent.
  return parent_->ToWorld().Inverse(world) - place.Middle(parent_->Size());
}

Tween& Node::Animate() { return runtime_.tweens_.Begin(*this); }
void Node::KillTweens() { runtime_.tweens_.Kill(*this); }

Node& Node::CopyLook(Node& newParent) const {
  Node& copy = newParent.AddChild(name, place);
  // The copy is passed twice, as the node to fill now and as the root to skip if the walk meets
  // it.
  CopyLookInto(copy, copy);
  return copy;
}

void Node::CopyLookInto(Node& copy, const Node& wholeCopy) const {
  copy.position = position;
  copy.scale = scale;
  copy.rotation = rotation;
  copy.opacity = opacity;
  copy.clipsChildren = clipsChildren;
  copy.space_ = space_;
  copy.canvasOrder_ = canvasOrder_;
  copy.SetActive(activeSelf_);
  if (graphic_) {
    graphic_->CopyTo(copy);
    // Relies on CopyTo having given the copy its graphic.
    copy.graphic_->SetEnabled(graphic_->enabled());
  }
  // Can only switch the pointer off: if the copy already refuses it, that stands.
  copy.takesPointer &= takesPointer;
  copy.ignoresPointer = ignoresPointer;
  for (const auto& below : children_) {
    // The copy may lie inside the original.
    if (below.get() == &wholeCopy) continue;
    below->CopyLookInto(copy.AddChild(below->name, below->place), wholeCopy);
  }
}

}  // namespace featherfield
