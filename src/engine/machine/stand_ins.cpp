#include "engine/machine/stand_ins.h"

namespace cove {

bool MemorySave::Write(const StoreChanges& changes, bool flush) {
  if (isFull) return false;
  if (changes.deleteAll) values.clear();
  for (const auto& [key, value] : changes.values) values[key] = value;
  ++writes;
  flushes += static_cast<int>(flush);
  return true;
}

DateTime ScriptedDevice::Now() const {
  return {start.utc + std::chrono::round<std::chrono::milliseconds>(elapsed), start.offset};
}

}  // namespace cove
