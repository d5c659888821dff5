/*
 * Turns a share of time into a share of the way. Most curves are written once in their
 * slow-starting form, from which `Out` and `InOut` derive the others by mirroring; the bounce is
 * written directly as an ending. `Eased` settles both ends itself before it picks a curve, so the
 * curves need not be exact there.
 */
#include "engine/motion/ease.h"

#include <cmath>
#include <numbers>

namespace cove {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;

float Sine(float t) { return 1 - std::cos(t * kHalfTurn / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }

float Back(float t) {
  // Goes a tenth of the way beyond its end.
  constexpr float kOvershoot = 1.70158F;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t) { return std::exp2(10 * (t - 1)) * std::cos((1 - t) * 20 * kHalfTurn / 3); }

/// A fall, and three rebounds that are each a quarter as high as the one before.
float Bounced(float t) {
  // On this scale the fall takes 1 and the rebounds 1, 0.5 and 0.25. For t = 0.5, 1.375 lies in
  // the first rebound, 0.125 before its peak: 1 - 0.25 + 0.016 = 0.766.
  float fromPeak = t * 2.75F;
  float halfWidth = 1;
  while (fromPeak > halfWidth) {
    fromPeak -= halfWidth * 1.5F;
    halfWidth /= 2;
  }
  return 1 - halfWidth * halfWidth + fromPeak * fromPeak;
}

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
float InOut(float (*in)(float), float t) { return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  // `Elastic(0)` is about -0.0005, so without this line `OutElastic` would end at 1.0005.
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return Sine(t);
    case Ease::OutSine:
      return Out(Sine, t);
    case Ease::InOutSine:
      return InOut(Sine, t);
    case Ease::InQuad:
      return Quad(t);
    case Ease::OutQuad:
      return Out(Quad, t);
    case Ease::InOutQuad:
      return InOut(Quad, t);
    case Ease::InCubic:
      return Cubic(t);
    case Ease::OutCubic:
      return Out(Cubic, t);
    case Ease::InOutCubic:
      return InOut(Cubic, t);
    case Ease::InBack:
      return Back(t);
    case Ease::OutBack:
      return Out(Back, t);
    case Ease::InOutBack:
      return InOut(Back, t);
    case Ease::OutElastic:
      return Out(Elastic, t);
    case Ease::OutBounce:
      return Bounced(t);
  }
  return t;
}

}  // namespace cove
