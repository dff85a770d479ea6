/*
 * Reaches the resource tables through the data manager, and spawns prefabs under the root that are
 * destroyed after a delay, so callers mustn't keep the node.
 */
#include "core/game_component.h"

#include "core/app/data_manager.h"
#include "core/tables/resources_manager.h"

namespace featherfield {

const ResourcesManager& GameComponent::RM() const { return *data().RM; }

Node& GameComponent::Spawn(const Prefab& prefab, Vec2 world, float seconds) const {
  Node& spawned = prefab(runtime().root());
  spawned.SetWorldPosition(world);
  spawned.Animate().Wait(seconds).ThenDestroy();
  return spawned;
}

}  // namespace featherfield
