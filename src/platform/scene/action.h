#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/handle.h"

namespace featherfield {

// Something a pointer event sets off. It does nothing once its owner is gone.
struct Action {
  std::string name;  // The handler, then ":" and its argument if it has one: "DoveCreate:3".
  Handle<Object> owner;
  std::function<void()> call;
};

class Actions {
 public:
  void Add(Action action) { actions_.push_back(std::move(action)); }
  // The first action's name; empty when there is none.
  std::string_view Name() const { return actions_.empty() ? "" : actions_[0].name.c_str(); }

  void Run() const {
    // A copy, since a handler may add listeners.
    for (const Action& action : std::vector(actions_)) {
      if (action.owner) action.call();
    }
  }

 private:
  std::vector<Action> actions_;
};

template <typename T>
std::string ArgumentText(const T& argument) {
  if constexpr (std::is_same_v<T, bool>) {
    return argument ? "true" : "false";
  } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
    return std::to_string(static_cast<long long>(argument));
  } else {
    return std::string(argument);
  }
}

template <typename Owner, typename Handler, typename... Args>
Action BindHandler(std::string name, Owner& owner, Handler handler, Args... args) {
  ((name += ":" + ArgumentText(args)), ...);
  return {std::move(name), owner, [&owner, handler, args...] { (owner.*handler)(args...); }};
}

// BIND(shop, DoveCreate, 3) calls shop.DoveCreate(3). A macro, so that the name which tests and
// tools see cannot differ from the handler that runs.
#define BIND(owner, handler, ...) \
  ::featherfield::BindHandler(    \
      #handler, (owner),          \
      &std::remove_cvref_t<decltype(owner)>::handler __VA_OPT__(, ) __VA_ARGS__)

}  // namespace featherfield
