/*
 * Keeps a list of listeners per message name and calls them inside `Deliver`. Handlers may change
 * those lists while they run, so `Remove` only marks a listener, and `DropLeavers` erases marked
 * and ownerless ones when no delivery is under way. Changes meant for the next frame sit in two
 * queues until `Step` feeds them back through `Remove` and `Add`.
 */
#include "engine/core/message_bus.h"

#include <algorithm>

#include "engine/core/log.h"

namespace cove {

void MessageBus::Clear() {
  _queuedAdditions.clear();
  _queuedRemovals.clear();
  for (auto& [name, channel] : _channels) {
    for (const auto& listener : channel.listeners) listener->removed = true;
    DropLeavers(channel);
  }
}

void MessageBus::Step() {
  // Removals only find listeners already in place, so an operation that is dropped and added again
  // in one frame stays registered, whichever was asked for first.
  for (; !_queuedRemovals.empty(); _queuedRemovals.pop_back()) Remove(std::move(_queuedRemovals.back()), Takes::Now);
  for (; !_queuedAdditions.empty(); _queuedAdditions.pop_back()) Add(std::move(_queuedAdditions.back()), Takes::Now);
}

int MessageBus::SentCount(std::string_view name) const {
  const auto found = _channels.find(name);
  return found == _channels.end() ? 0 : found->second.sent;
}

std::size_t MessageBus::ListenerCount() const {
  std::size_t count = 0;
  for (const auto& [name, channel] : _channels)
    count += std::ranges::count_if(channel.listeners, &Listener::IsListening);
  return count;
}

void MessageBus::ReportWrongPayload(const Message& message) {
  LogError("The message \"{}\" does not carry the payload that one of its listeners expects.", message.name);
}

MessageBus::Channel& MessageBus::ChannelNamed(std::string_view name) {
  const auto found = _channels.find(name);
  return found != _channels.end() ? found->second : _channels[std::string(name)];
}

void MessageBus::Deliver(std::string_view name, std::any payload) {
  Channel& channel = ChannelNamed(name);
  ++channel.sent;
  const Message message{std::string(name), std::move(payload)};
  ++_deliveries;
  // The count is fixed up front, so a listener added by a handler does not hear this message.
  // Indices are used because such an addition may move the list's storage.
  for (std::size_t i = 0, count = channel.listeners.size(); i < count; ++i) {
    if (const Listener& listener = *channel.listeners[i]; listener.IsListening()) listener.handler(message);
  }
  --_deliveries;
}

void MessageBus::Add(std::unique_ptr<Listener> listener, Takes takes) {
  if (takes == Takes::NextFrame) {
    _queuedAdditions.push_back(std::move(listener));
    return;
  }
  Channel& channel = ChannelNamed(listener->registration.name);
  DropLeavers(channel);
  channel.listeners.push_back(std::move(listener));
}

void MessageBus::Remove(Registration registration, Takes takes) {
  if (takes == Takes::NextFrame) {
    _queuedRemovals.push_back(std::move(registration));
    return;
  }
  for (const auto& listener : ChannelNamed(registration.name).listeners) {
    // An operation added twice has two equal registrations; checking `removed` lets a second
    // removal find the other.
    if (!listener->removed && listener->registration == registration) {
      listener->removed = true;
      return;
    }
  }
}

void MessageBus::DropLeavers(Channel& channel) const {
  if (_deliveries == 0) std::erase_if(channel.listeners, [](const auto& listener) { return !listener->IsListening(); });
}

}  // namespace cove
