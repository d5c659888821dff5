#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/content/fields.h"
#include "engine/core/handle.h"
#include "engine/scene/object.h"

namespace cove {

class Operations;

/// When in a frame a component's `OnFrame` runs. Game rules stay with the first; the others follow the tweens.
enum class Phase { Rules, Followers, Animators, Constraints, Particles };

/// What a component can see of its scene or template while the content is being checked. Nothing in it has run.
class ContentCheck {
 public:
  ContentCheck(const Field& place, Object& root) : _place(place), _root(root) {}

  /// Above everything in the scene or template.
  Object& Root() const { return _root; }
  /// Stops the start with `fault`, at this component's place, unless `holds`.
  void Expect(bool holds, std::string_view fault) const {
    if (!holds) _place.Fail(fault);
  }

 private:
  const Field& _place;
  Object& _root;
};

/// A piece of behaviour or data on an object. Its constructor must do nothing but set fields: components are also made
/// to check the content.
class Component : public Tracked {
 public:
  Component() = default;
  virtual ~Component() = default;

  Object& GetObject() const { return *_object; }
  Vec3 Position() const { return _object->Position(); }
  /// Another component of the same object.
  template <class T>
  T* Get() const {
    return _object->Get<T>();
  }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Enabled, on an active object.
  bool IsActive() const { return _running; }
  /// Removes this component alone, at the end of the frame.
  void Destroy();
  bool IsDoomed() const { return _marked || _object->IsDoomed(); }

  /// Names the editor fields. All objects and components of the scene or template exist by then.
  virtual void Describe(Fields& /*fields*/) {}
  /// Names the operations that content can bind to an `ActionList`.
  virtual void Offer(Operations& /*operations*/) {}
  /// Tests what depends on other components' fields, such as that a node exists.
  virtual void Check(const ContentCheck& /*check*/) const {}

 protected:
  /// Once, when its object is first active.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before its first `OnFrame`.
  virtual void OnFirstRun() {}
  virtual void OnDisable() {}
  /// Only after `OnCreate`. Everything that goes in the same frame still exists.
  virtual void OnDestroy() {}
  /// The application went to the background or lost the focus, or came back. Both at once are one absence.
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}

 private:
  friend class Object;
  friend class ObjectBuilder;
  friend class World;
  static constexpr std::size_t kUnlisted = SIZE_MAX;

  /// Every frame while active. A component that does not override this leaves the frame's list at its first call.
  virtual void OnFrame() { _wantsFrames = false; }
  virtual Phase FramePhase() const { return Phase::Rules; }

  void RunDueHooks();

  Object* _object = nullptr;
  bool _enabled = true;
  bool _created = false;
  bool _running = false;
  bool _hasRun = false;
  bool _wantsFrames = true;
  bool _marked = false;
  bool _finished = false;
  std::uint64_t _serial = 0;
  std::size_t _frameSlot = kUnlisted;
};

/// An object is named by a path, which is looked for below the component's own object, then below each of its parents
/// in turn; "." is the own object.
void Read(const Field& field, Handle<Object>& out);

/// A component is named by the path of its object.
template <std::derived_from<Component> T>
void Read(const Field& field, Handle<T>& out) {
  out = field.As<Handle<Object>>()->template Get<T>();
  if (!out) field.Fail("the object \"" + field.Text() + "\" lacks the component that this field needs");
}

}  // namespace cove
