/*
 * Takes components through waking, enabling, starting, updating and destruction. Refresh compares
 * what a component should be with what it was last told and makes the calls that are due; enabling
 * also lists it as a newcomer. StartNewcomers starts those and merges them into the update list,
 * which UpdateAll walks. Doom only queues a node, and DestroyDoomed later takes the queued ones
 * down in stages.
 */
#include "platform/scene/lifecycle.h"

#include <algorithm>
#include <utility>

#include "platform/scene/node.h"
#include "platform/scene/scheduler.h"

namespace featherfield {

void Lifecycle::Adopt(Component& component) {
  // Numbered before OnAdded, so components added from there get higher numbers.
  component.order_ = ++added_;
  component.OnAdded();
  Refresh({&component});
}

void Lifecycle::Refresh(std::vector<Component*> components) {
  // First, and for all of them: a callback below may show the node again.
  for (Component* component : components) {
    if (!component->node().activeInHierarchy() && std::exchange(component->hasRoutines_, false)) {
      scheduler_.StopAll(*component);
    }
  }
  if (assembling_) {
    // While assembling, changes are only noted. The same component may be noted twice, which does
    // no harm because a second Refresh finds nothing to change.
    assembled_.insert(assembled_.end(), components.begin(), components.end());
    return;
  }
  std::ranges::sort(components, {}, &Component::order_);
  for (Component* component : components) Refresh(*component);
}

void Lifecycle::Refresh(Component& component) {
  const Node& node = component.node();
  // The flag is set before the call, so a nested refresh from inside Awake cannot wake the
  // component twice.
  if (node.activeInHierarchy() && !std::exchange(component.awake_, true)) component.Awake();

  // Asked again: a component may hide its own node as it wakes.
  const bool running = component.enabled_ && node.activeInHierarchy();
  // Also recorded before the callback, so one that switches the component again is compared with
  // the new state.
  if (std::exchange(component.running_, running) == running) return;
  if (running) {
    newcomers_.emplace_back(component);
    component.OnEnable();
  } else {
    component.OnDisable();
  }
}

void Lifecycle::Assemble(const std::function<void()>& build) {
  assembling_ = true;
  build();
  assembling_ = false;
  Refresh(std::exchange(assembled_, {}));
}

void Lifecycle::StartNewcomers() {
  // Clearing listed_ here lets a component that is enabled again later be listed again. One that
  // was disabled and enabled between two calls stays in place and is not added twice.
  std::erase_if(updating_, [](const Handle<Component>& component) {
    if (!component) return true;
    component->listed_ = component->running_ && component->hasFrames_;
    return !component->listed_;
  });

  const auto order = [](const Handle<Component>& component) { return component->order_; };
  // Starting one may enable others, and those start in this frame too.
  while (!newcomers_.empty()) {
    std::vector<Handle<Component>> batch = std::exchange(newcomers_, {});
    std::erase(batch, nullptr);
    std::ranges::sort(batch, {}, order);
    for (const Handle<Component>& component : batch) {
      // A component may have been disabled since it was listed. It may also be listed twice, and
      // then started_ and listed_ keep the second entry from doing anything.
      if (!component->running_) continue;
      if (!std::exchange(component->started_, true)) component->Start();
      if (component->hasFrames_ && !std::exchange(component->listed_, true)) {
        // Keeps the list sorted: with 1, 4 and 7 in it, number 5 goes in before 7.
        updating_.insert(std::ranges::upper_bound(updating_, component->order_, {}, order),
                         component);
      }
    }
  }
}

void Lifecycle::UpdateAll() {
  // Components enabled or disabled during this walk do not alter the list; that waits for
  // StartNewcomers.
  for (const Handle<Component>& component : updating_) {
    if (component->running_) component->Update();
  }
}

void Lifecycle::Pause(Node& root) { Tell({&root}, &Component::OnPause); }
void Lifecycle::Quit(Node& root) { Tell({&root}, &Component::OnQuit); }

void Lifecycle::Collect(const Node& node, std::vector<Component*>& components) {
  for (const auto& component : node.components_) components.push_back(component.get());
  for (const auto& child : node.children_) Collect(*child, components);
}

void Lifecycle::Tell(const std::vector<Node*>& nodes, void (Component::*moment)()) {
  std::vector<Component*> components;
  for (const Node* node : nodes) Collect(*node, components);
  std::ranges::sort(components, {}, &Component::order_);
  for (Component* component : components) {
    // A component whose node was never active has not woken, so it hears of no pause, quit or
    // destruction.
    if (component->awake_) (component->*moment)();
  }
}

void Lifecycle::Doom(Node& node) { doomed_.emplace_back(node); }

void Lifecycle::DestroyDoomed() {
  // Destroying one may doom others.
  while (!doomed_.empty()) {
    std::vector<Node*> batch;
    for (const Handle<Node>& node : std::exchange(doomed_, {})) {
      // An empty handle means the node went with an earlier batch. A node whose parent is also
      // going is left out, since it is freed along with the parent.
      if (node && !node->parent_->IsBeingDestroyed()) batch.push_back(node.get());
    }

    std::vector<Component*> affected;
    for (Node* node : batch) {
      // From here on SetActive does nothing, so no callback can show the node again.
      node->dismantled_ = true;
      node->activeSelf_ = false;
      node->PropagateActive(affected);
    }
    // OnDisable runs for the whole batch before the first OnDestroy, and nothing has been freed
    // yet.
    Refresh(std::move(affected));
    Tell(batch, &Component::OnDestroy);

    // A routine's locals may refer to its owner, so they go first.
    scheduler_.Sweep();

    // A separate pass, so that handles to anything in the batch are empty before the first node is
    // freed.
    for (Node* node : batch) EmptyHandles(*node);
    for (Node* node : batch) {
      // The parent owns the node, so erasing the entry frees it with everything below.
      std::erase_if(node->parent_->children_, [node](const auto& c) { return c.get() == node; });
    }
  }
}

void Lifecycle::EmptyHandles(Node& node) {
  node.EmptyHandles();
  for (const auto& component : node.components_) component->EmptyHandles();
  for (const auto& child : node.children_) EmptyHandles(*child);
}

}  // namespace featherfield
