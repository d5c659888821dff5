#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/service.h"

namespace cove {

/// The two clocks: game time, which follows the time scale, and real time, which does not.
class Clock : public Service<Clock> {
 public:
  /// A frame never counts for more, so that a stall does not make the world jump.
  static constexpr float kLongestFrame = 0.1F;

  /// Game seconds that this frame covers.
  float Delta() const { return _delta; }
  float RealDelta() const { return _realDelta; }
  /// Game seconds since the start.
  double Now() const { return _now; }
  double RealNow() const { return _realNow; }
  std::uint64_t Frame() const { return _frame; }

  float Scale() const { return _scale; }
  /// The rest of the present frame keeps its `Delta`.
  void SetScale(float scale) { _scale = std::max(scale, 0.0F); }

  void Advance(float realSeconds) {
    _realDelta = std::clamp(realSeconds, 0.0F, kLongestFrame);
    _delta = _realDelta * _scale;
    _realNow += _realDelta;
    _now += _delta;
    ++_frame;
  }

 private:
  float _scale = 1;
  float _delta = 0;
  float _realDelta = 0;
  double _now = 0;
  double _realNow = 0;
  std::uint64_t _frame = 0;
};

inline Clock& Time() { return Clock::Current(); }

}  // namespace cove
