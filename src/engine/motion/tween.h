#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/service.h"
#include "engine/core/signal.h"
#include "engine/motion/ease.h"

namespace cove {

class Object;
namespace detail {
struct TweenState;
}

enum class LoopMode { Restart, BackAndForth };
inline constexpr int kForEver = -1;

/// A change of one property over game time, set up by chaining:
///
///   TweenScale(sign, Vec3(1), 0.6F).From(Vec3(0)).With(Ease::OutBack).OnComplete(this, [this] { ... });
///
/// It takes its start value when it is made and ends with its target. Of two on one property the later wins: the
/// earlier stops writing when the later starts to, though it still completes. Every operation does nothing on a tween
/// that is empty or over.
class Tween {
 public:
  Tween() = default;

  /// `Ease::OutQuad` unless set.
  Tween With(Ease ease) const;
  Tween Delay(float seconds) const;
  /// Runs `count` times in all, or `kForEver`; going back counts as one.
  Tween Loop(int count, LoopMode mode = LoopMode::Restart) const;
  /// The end value is added to the start value.
  Tween Relative() const;
  /// Starts from this value, which is applied at once.
  template <class T>
  Tween From(T start) const {
    return FromVector(Pack(start));
  }
  /// Replaces the completion callback.
  Tween OnComplete(Owner owner, Callback callback) const;

  /// A paused tween never completes.
  void Pause() const;
  void Play() const;
  /// Ends it where it is, without its callback.
  void Kill() const;
  /// Neither completed nor killed.
  bool IsAlive() const;
  bool IsPlaying() const;
  /// Of its present run, from 0 to 1.
  float ElapsedShare() const;

  /// Tweens anything made of up to four floats. `property` is a literal that tells the properties of `target` apart.
  template <class T, class Setter>
  static Tween Of(Owner target, std::string_view property, T from, T to, float seconds, Setter set) {
    return Make(target, property, Pack(from), Pack(to), seconds, [set](Vec4 value) { set(Unpack<T>(value)); });
  }

 private:
  static Tween Make(Owner target, std::string_view property, Vec4 from, Vec4 to, float seconds,
                    std::function<void(Vec4)> set);
  Tween FromVector(Vec4 start) const;

  static Vec4 Pack(float value) { return {value, 0, 0, 0}; }
  static Vec4 Pack(Vec2 value) { return {value, 0, 0}; }
  static Vec4 Pack(Vec3 value) { return {value, 0}; }
  static Vec4 Pack(Color value) { return {value.r, value.g, value.b, value.a}; }
  template <class T>
  static T Unpack(Vec4 value) {
    if constexpr (std::is_same_v<T, float>) {
      return value.x;
    } else if constexpr (std::is_same_v<T, Color>) {
      return {value.x, value.y, value.z, value.w};
    } else {
      return T(value);
    }
  }

  Handle<detail::TweenState> _state;
};

Tween TweenPosition(Object& object, Vec3 to, float seconds);
/// Only the height in the world.
Tween TweenPositionY(Object& object, float to, float seconds);
Tween TweenLocalPosition(Object& object, Vec3 to, float seconds);
Tween TweenScale(Object& object, Vec3 to, float seconds);
/// Turns to these Euler angles the short way round.
Tween TweenRotation(Object& object, Vec3 degrees, float seconds);
Tween TweenLocalRotation(Object& object, Vec3 degrees, float seconds);
/// Adds `degrees` to the Euler angles, turning through all of it, even beyond a full circle.
Tween TweenTurn(Object& object, Vec3 degrees, float seconds);
Tween TweenLocalTurn(Object& object, Vec3 degrees, float seconds);

/// Advances the tweens, in the order in which they were made.
class Tweener : public Service<Tweener> {
 public:
  Tweener();
  ~Tweener();

  void Step(float seconds);
  std::size_t Count() const { return _tweens.size(); }

 private:
  friend class Tween;

  void Advance(std::size_t index, float seconds);
  void TakeOverProperty(detail::TweenState& tween);

  std::vector<std::unique_ptr<detail::TweenState>> _tweens;
};

}  // namespace cove
