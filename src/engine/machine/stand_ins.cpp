/*
 * Answers from fields that the owner sets, with no disk, clock or network behind them, and counts
 * the writes it accepts.
 */
#include "engine/machine/stand_ins.h"

#include <utility>

namespace cove {
namespace {

class ScriptedRequest final : public HeaderRequest {
 public:
  explicit ScriptedRequest(std::optional<std::string> answer) : _answer(std::move(answer)) {}

  bool Poll() override { return true; }
  std::optional<std::string> Header() const override { return _answer; }

 private:
  std::optional<std::string> _answer;
};

}  // namespace

bool MemorySave::Write(const StoreChanges& changes, bool flush) {
  // Comes before any change, so a failed write leaves the values and both counters as they were.
  if (isFull) return false;
  if (changes.deleteAll) values.clear();
  for (const auto& [key, value] : changes.values) values[key] = value;
  ++writes;
  flushes += static_cast<int>(flush);
  return true;
}

DateTime ScriptedDevice::Now() const {
  // Rounds rather than truncates: 1.2346 seconds elapsed count as 1235 milliseconds.
  return {start.utc + std::chrono::round<std::chrono::milliseconds>(elapsed), start.offset};
}

std::unique_ptr<HeaderRequest> ScriptedHttp::AskHeader(std::string_view /*address*/, std::string_view /*header*/,
                                                       std::chrono::milliseconds /*patience*/) {
  return std::make_unique<ScriptedRequest>(answer);
}

}  // namespace cove
