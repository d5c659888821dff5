#pragma once

#include <array>

#include "engine/pointer/handlers.h"
#include "engine/scene/action_list.h"
#include "engine/scene/component.h"

namespace cove {

enum class Trigger { Click, Down, Up, Enter, Exit };

/// Binds the pointer's events on a widget or collider to actions of the content, `EventTrigger { click = { ... } }`,
/// and to callbacks, `trigger.On(Trigger::Click, this, [this] { ... })`. The actions run first.
class EventTrigger final : public Component,
                           public PointerClickHandler,
                           public PointerDownHandler,
                           public PointerUpHandler,
                           public PointerEnterHandler,
                           public PointerExitHandler {
 public:
  Subscription On(Trigger trigger, Owner owner, Callback callback);

  void OnPointerClick(const PointerEvent& /*event*/) override { Fire(Trigger::Click); }
  void OnPointerDown(const PointerEvent& /*event*/) override { Fire(Trigger::Down); }
  void OnPointerUp(const PointerEvent& /*event*/) override { Fire(Trigger::Up); }
  void OnPointerEnter(const PointerEvent& /*event*/) override { Fire(Trigger::Enter); }
  void OnPointerExit(const PointerEvent& /*event*/) override { Fire(Trigger::Exit); }

  void Describe(Fields& fields) override;

 private:
  struct Entry {
    ActionList actions;
    Signal<> fired;
  };

  Entry& EntryOf(Trigger trigger) { return _entries[static_cast<std::size_t>(trigger)]; }
  void Fire(Trigger trigger);

  std::array<Entry, static_cast<std::size_t>(Trigger::Exit) + 1> _entries;
};

}  // namespace cove
