/*
 * Gives each tracked object a slot and that slot's current generation. Destruction raises the
 * generation and frees the slot for reuse, so an id kept from before no longer matches the table.
 */
#include "engine/core/handle.h"

#include <stdexcept>

#include "engine/core/callers.h"

namespace cove {
namespace {

/// Never destroyed: static objects may be tracked too, and in which order they go is unknown.
template <class T>
union Everlasting {
  constexpr Everlasting() : value() {}
  ~Everlasting() {}
  T value;
};

// Initialized at compile time, so tracked objects made during static initialization already find
// the tables usable.
constinit Everlasting<std::vector<std::uint32_t>> generationTable;
constinit Everlasting<std::vector<std::uint32_t>> freeSlotTable;
constexpr std::vector<std::uint32_t>& freeSlots = freeSlotTable.value;

}  // namespace

constinit std::vector<std::uint32_t>& LifeId::_generations = generationTable.value;

Tracked::Tracked() {
  std::vector<std::uint32_t>& generations = LifeId::_generations;
  if (freeSlots.empty()) {
    // With three slots all in use, the new one is number 3, the table's size before it grows.
    freeSlots.push_back(static_cast<std::uint32_t>(generations.size()));
    generations.push_back(0);
  }
  _life._slot = freeSlots.back();
  _life._generation = generations[_life._slot];
  freeSlots.pop_back();
}

Tracked::~Tracked() {
  ++LifeId::_generations[_life._slot];
  freeSlots.push_back(_life._slot);
}

void FailOnEmptyHandle() {
  throw std::logic_error("An object was used that does not exist or no longer exists" + DescribeCallers());
}

}  // namespace cove
