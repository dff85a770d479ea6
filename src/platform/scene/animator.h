#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/string_map.h"
#include "platform/scene/action.h"
#include "platform/scene/component.h"

namespace featherfield {

// Plays one of several clips. The rules set parameters and fire triggers without knowing the
// clips; the scene says which clip follows from them.
class Animator : public Component {
 public:
  struct Event {
    float time;
    Action action;
  };
  struct Clip {
    std::string name;
    float seconds = 1;
    // Poses the nodes for that time into the clip. It may touch the animator's node and below.
    std::function<void(float time)> pose;
    // Played when this one ends: its own name loops, and none holds the last pose.
    std::string next;
    std::vector<Event> events;  // Each runs once a pass.
  };
  using Condition = std::function<bool(Animator&)>;

  static Condition OnTrigger(std::string name);
  static Condition WhenInt(std::string name, int value);
  static Condition WhenBool(std::string name, bool value) {
    return WhenInt(std::move(name), value);
  }

  // The first clip added is the one that it begins with.
  void AddClip(Clip clip) { clips_.push_back(std::move(clip)); }
  // An empty `from` is any clip but `to`. The first transition that applies is taken.
  void AddTransition(std::string from, std::string to, Condition condition);

  void SetInt(std::string_view name, int value) { parameters_[std::string(name)] = value; }
  void SetBool(std::string_view name, bool value) { SetInt(name, value); }
  int GetInt(std::string_view name) const;
  // Stays set until a transition uses it.
  void SetTrigger(std::string name) { triggers_.insert(std::move(name)); }

  // Back to the start of the first clip, as whenever its node is shown. Parameters stay.
  void Reset();
  const std::string& CurrentClip() const { return clips_.at(current_).name; }

 private:
  struct Transition {
    std::string from;
    std::string to;
    Condition condition;
  };

  void OnEnable() override { Reset(); }
  void Update() override;
  std::size_t IndexOf(std::string_view name) const;
  void Play(std::size_t index);

  std::vector<Clip> clips_;
  std::vector<Transition> transitions_;
  StringMap<int> parameters_;
  std::set<std::string> triggers_;
  std::size_t current_ = 0;
  float time_ = 0;
  float eventsRunUpTo_ = -1;
};

}  // namespace featherfield
