/*
 * Keeps an action list and a signal for each kind of pointer event, and sets off both when that
 * event fires.
 */
#include "engine/pointer/event_trigger.h"

namespace cove {

Subscription EventTrigger::On(Trigger trigger, Owner owner, Callback callback) {
  return EntryOf(trigger).fired.Subscribe(owner, std::move(callback));
}

void EventTrigger::Fire(Trigger trigger) {
  EntryOf(trigger).actions.Run();
  EntryOf(trigger).fired.Emit();
}

void EventTrigger::Describe(Fields& fields) {
  // The content fills only the actions; callbacks are added through On.
  fields("click", EntryOf(Trigger::Click).actions);
  fields("down", EntryOf(Trigger::Down).actions);
  fields("up", EntryOf(Trigger::Up).actions);
  fields("enter", EntryOf(Trigger::Enter).actions);
  fields("exit", EntryOf(Trigger::Exit).actions);
}

}  // namespace cove
