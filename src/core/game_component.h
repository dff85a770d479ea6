#pragma once

#include <functional>
#include <optional>

#include "core/bus/bus_keys.h"
#include "core/save_keys.h"
#include "platform/scene/runtime.h"
#include "platform/services/random.h"
#include "platform/services/save_store.h"

namespace featherfield {

class DataManager;
class Prefs;
class ResourcesManager;

// Makes a short-lived look, such as a puff of smoke, under `parent`. The scenes supply these.
using Prefab = std::function<Node&(Node& parent)>;

enum class UPDATE_PHASE { AWAKE, START, UPDATE, DESTROY };

// A component with the game's shared parts at hand.
class GameComponent : public Component {
 protected:
  ScriptBridge& bus() const { return runtime().Shared<ScriptBridge>(); }
  // The lifetime object and its tables: there from the logo scene on.
  DataManager& data() const { return *Instance<DataManager>(); }
  const ResourcesManager& RM() const;
  // The main scene's hub. Where there may be none, test Instance<Prefs>() first.
  Prefs& PF() const { return *Instance<Prefs>(); }

  template <typename T>
  Handle<T>& Instance() const {
    return runtime().Instance<T>();
  }

  // Nothing until the fields are ready.
  std::optional<SEASON> ShownSeason() const {
    return bus().Basic_GetEvent<FIELD_MANAGER___BASIC__GET_SEASON>();
  }
  // The mutant has been discovered, and so its ability is the player's.
  bool HasMutant(int doveNumber) const { return store().Get(kMutantFound(doveNumber)); }

  // Puts a prefab into the world for that long.
  Node& Spawn(const Prefab& prefab, Vec2 world, float seconds) const;
};

}  // namespace featherfield
