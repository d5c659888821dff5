/*
 * Binds a component's named operations and keeps the callbacks in one static list, with an entry
 * for each component and a callback for each name within it.
 */
#include "state/delegate_cache.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/action_list.h"
#include "engine/scene/component.h"

namespace cove {

std::vector<DelegateCache::Entry> DelegateCache::Cache;

Callback DelegateCache::GetDelegate(Component& instance, std::string_view method) {
  // Entries of dead components go first, because erasing moves the others and would spoil a
  // reference taken earlier.
  std::erase_if(Cache, [](const Entry& entry) { return !entry.instance.IsAlive(); });
  const auto known = std::ranges::find(Cache, Owner(&instance), &Entry::instance);
  Entry& entry = known != Cache.end() ? *known : Cache.emplace_back(&instance);

  Callback& delegate = entry.delegates[std::string(method)];
  // An empty callback does not count as bound, so a name that failed is tried, and logged, again
  // on the next request.
  if (!delegate) delegate = Operations::Bind(instance, method);
  if (!delegate) LogError("'{}' offers no operation '{}'.", instance.GetObject().Path(), method);
  return delegate;
}

}  // namespace cove
