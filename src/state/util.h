#pragma once

#include <iterator>
#include <string_view>
#include <utility>

#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/motion/tween.h"

namespace cove {

class Animator;
class Object;

/// Shortcuts for delays, tweens and chance.
struct Util {
  // A delay ends with its owner; with `Owner::None()` it outlives the scene.
  static RoutineHandle DelayFrame(Owner owner, Callback callback);
  /// Game seconds.
  static RoutineHandle DelayFromSecond(Owner owner, float sec, Callback callback);
  static RoutineHandle DelayFromACoroutine(Owner owner, RoutineHandle handle, Callback callback);

  // An even turn through the whole angle. The callback belongs to the turning object.
  static Tween RotateXWithDegree(Object& object, float degree, float duration, Callback callback = {});
  static Tween RotateYWithDegree(Object& object, float degree, float duration, Callback callback = {});
  static Tween RotateZWithDegree(Object& object, float degree, float duration, Callback callback = {});

  /// Pops up from nothing to its present size; with `isDelay`, after a short random wait.
  static Tween ScaleUpStatic(Object& object, bool isDelay = false);
  static Tween ScaleDownStatic(Object& object, bool isDelay = false);

  static bool IsAnimationIsPlaying(const Animator& animator, std::string_view animationName);

  static bool IsCanOccurWithPercentage(float percentage);
  /// The sequence is not empty.
  template <class Sequence>
  static auto RandomElement(const Sequence& sequence) {
    return *std::next(std::begin(sequence), static_cast<std::ptrdiff_t>(Random().Index(std::size(sequence))));
  }
  template <class List>
  static void Shuffle(List& list) {
    for (std::size_t n = std::size(list); n > 1; --n) std::swap(list[Random().Index(n)], list[n - 1]);
  }
};

}  // namespace cove
