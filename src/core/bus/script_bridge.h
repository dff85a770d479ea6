#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/base/handle.h"

namespace featherfield {

// What raising a key gives back. "Nothing" is false, null or an empty optional.
template <typename Result>
using BusAnswer = std::conditional_t<
    std::is_void_v<Result>, bool,
    std::conditional_t<std::is_pointer_v<Result>, Result, std::optional<Result>>>;

template <int Value, typename Signature>
struct ScriptBridge_EVENT;

// A key: its number and the signature that both its handler and its raisers are held to.
template <int Value, typename Result, typename... Args>
struct ScriptBridge_EVENT<Value, Result(Args...)> {
  static constexpr int kValue = Value;
  using Answer = BusAnswer<Result>;
  using Handler = std::function<std::conditional_t<std::is_void_v<Result>, void, Answer>(Args...)>;
};

// The event bus: the owner of a key registers a handler, and anyone may raise the key without
// knowing the owner. Main thread only. The keys are in core/bus/bus_keys.h.
class ScriptBridge {
 public:
  // Replaces the key's handler; an empty one clears the key. The key also answers nothing from the
  // moment `owner` is gone, so a handler may capture its owner.
  template <typename Key>
  void Basic_SetEvent(Object& owner, typename Key::Handler handler) {
    std::get<Key::kValue>(Basic_events) = {
        owner, handler ? std::make_shared<typename Key::Handler>(std::move(handler)) : nullptr};
  }

  template <typename Key, typename... Args>
  typename Key::Answer Basic_GetEvent(Args&&... args) const {
    const Registration& registration = std::get<Key::kValue>(Basic_events);
    if (!registration.owner || !registration.handler) return {};
    // A share of its own, since a handler may register its key anew.
    const auto handler = std::static_pointer_cast<typename Key::Handler>(registration.handler);
    if constexpr (std::is_void_v<typename Key::Handler::result_type>) {
      (*handler)(std::forward<Args>(args)...);
      return true;
    } else {
      return (*handler)(std::forward<Args>(args)...);
    }
  }

 private:
  static constexpr int kKeyCount = 68;

  struct Registration {
    Handle<Object> owner;
    std::shared_ptr<void> handler;
  };

  std::array<Registration, kKeyCount> Basic_events;
};

}  // namespace featherfield
