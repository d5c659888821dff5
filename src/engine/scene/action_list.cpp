/*
 * Turns the actions written in content into callbacks. Read fills the list, ReadAction resolves
 * one target and operation, and Bind asks a component for an operation by letting it offer
 * everything it has to a one-time Operations.
 */
#include "engine/scene/action_list.h"

#include <fmt/format.h>

#include "engine/scene/component.h"

namespace cove {
namespace {

Callback ReadAction(const Field& field) {
  if (field.Kind() != "action") field.FailExpecting("action(object, operation)");
  Fields fields(field);
  const auto target = fields.TakeRequired("target").As<Handle<Object>>();
  const auto operation = fields.TakeRequired("operation").As<std::string>();
  const std::optional<Field> argument = fields.Take("argument");
  fields.Finish();

  // Handled before the components are asked, so none of them can replace it. Without an argument
  // the name goes on to them like any other.
  if (operation == "SetActive" && argument) {
    return Owned(target, [target, active = argument->As<bool>()] { target->SetActive(active); });
  }
  for (const auto& component : target->Components()) {
    if (Callback bound = Operations::Bind(*component, operation, argument ? &*argument : nullptr)) return bound;
  }
  field.Fail(fmt::format(R"("{}" offers no operation "{}" {} an argument)", target->Name(), operation,
                         argument ? "with" : "without"));
}

}  // namespace

Callback Operations::Bind(Component& component, std::string_view name, const Field* argument) {
  Operations operations(name, argument);
  component.Offer(operations);
  return operations._found ? Owned(&component, std::move(operations._found)) : Callback{};
}

void Read(const Field& field, ActionList& out) {
  out._actions.clear();
  const auto add = [&](const Field& action) { out._actions.push_back(ReadAction(action)); };
  // A field without a kind is a list of actions; one with a kind must be a single action.
  if (field.Kind().empty()) {
    field.ForEachRecord(add);
  } else {
    add(field);
  }
}

}  // namespace cove
