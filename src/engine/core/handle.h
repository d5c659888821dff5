#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace cove {

/// Names one life: a slot of a shared table, and the slot's generation while that life lasts.
class LifeId {
 public:
  bool IsAlive() const { return _slot != kNoSlot && _generations[_slot] == _generation; }
  friend bool operator==(LifeId, LifeId) = default;
  /// Some order, for looking lives up.
  friend auto operator<=>(LifeId, LifeId) = default;

 private:
  friend class Tracked;
  static constexpr std::uint32_t kNoSlot = UINT32_MAX;

  static std::vector<std::uint32_t>& _generations;

  std::uint32_t _slot = kNoSlot;
  std::uint32_t _generation = 0;
};

/// The base of everything that a `Handle` can point to and that can be an `Owner`.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  LifeId Life() const { return _life; }

 protected:
  ~Tracked();

 private:
  LifeId _life;
};

/// Throws a `std::logic_error` that names the callers.
[[noreturn]] void FailOnEmptyHandle();

/// A weak pointer that reads as null once its target is gone. Whatever is kept across frames is kept in one.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : _target(target), _life(target ? target->Life() : LifeId{}) {}
  template <std::derived_from<T> Derived>
  Handle(const Handle<Derived>& other) : Handle(other.Get()) {}

  T* Get() const { return _life.IsAlive() ? _target : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!_life.IsAlive()) FailOnEmptyHandle();
    return *_target;
  }
  LifeId Life() const { return _life; }

 private:
  T* _target = nullptr;
  LifeId _life;
};

/// Whom a callback belongs to: it never runs after its owner's death.
class Owner {
 public:
  Owner(const Tracked* owner) : _life(owner ? owner->Life() : LifeId{}) {}
  template <class T>
  Owner(const Handle<T>& owner) : _life(owner.Life()) {}

  /// For a callback that touches no object, and so may outlive any scene.
  static Owner None() { return {}; }

  bool IsAlive() const { return _immortal || _life.IsAlive(); }
  friend bool operator==(Owner, Owner) = default;

 private:
  Owner() : _immortal(true) {}

  LifeId _life;
  bool _immortal = false;
};

}  // namespace cove
