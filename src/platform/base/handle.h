#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace featherfield {

// Base of everything that a Handle can refer to.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { EmptyHandles(); }

 protected:
  // For an object that must stop being reachable before its members are torn down.
  void EmptyHandles() { *alive_ = false; }

 private:
  template <typename>
  friend class Handle;

  const std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

template <typename U, typename T>
concept Kind = std::convertible_to<U*, T*>;

// A reference that may be kept across frames: it goes empty when its object is gone. Test it
// wherever the object may die first; following an empty one throws. Main thread only.
// T may be a plain interface, as long as what implements it is an Object.
template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  template <Kind<T> U>
  Handle(U* object) : object_(object) {
    if (object) alive_ = static_cast<const Object*>(object)->alive_;
  }
  template <Kind<T> U>
  Handle(U& object) : Handle(&object) {}
  template <Kind<T> U>
  Handle(const Handle<U>& other) : object_(other.get()), alive_(object_ ? other.alive_ : nullptr) {}

  T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!get()) throw std::logic_error("an empty handle was followed");
    return *object_;
  }

  bool operator==(const Handle& other) const { return get() == other.get(); }

 private:
  template <typename>
  friend class Handle;

  T* object_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace featherfield
