#pragma once

namespace cove {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  /// Pulls back before it sets off.
  InBack,
  /// Overshoots before it settles.
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce,
};

/// How far along the way something is when the share `t` of its time has passed; exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

}  // namespace cove
