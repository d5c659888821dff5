/*
 * Runs timed changes of object properties. Each tween's state is owned by the `Tweener`, while a
 * `Tween` is only a handle through which it is set up and controlled. `Step` advances the states
 * in order of creation, writes their values through `set` and afterwards removes those that are
 * over or whose target is gone. Two tweens on one property are settled by `TakeOverProperty`,
 * which relies on that same order. The functions at the end build tweens for an object's position,
 * scale and rotation.
 */
#include "engine/motion/tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/object.h"

namespace cove {

struct detail::TweenState : Tracked {
  explicit TweenState(Owner tweened) : target(tweened) {}

  // A tween also ends when its target does, and then without its callback. The setters below hold
  // a plain reference to the object and depend on this.
  bool IsAlive() const { return !over && target.IsAlive(); }
  /// How many runs lie behind it, with the share of the present one.
  double Progress() const {
    // With a delay of 1 and 2 seconds a run, 6 seconds give 2.5: two runs done and half of the
    // third. A tween of no length jumps to the end of its runs at once.
    return elapsed <= delay ? 0 : seconds > 0 ? (elapsed - delay) / seconds : std::max(runs, 1);
  }

  Owner target;
  std::string_view property;
  Vec4 from{0};
  Vec4 to{0};
  float seconds = 0;
  std::function<void(Vec4)> set;
  Callback onComplete;
  Ease ease = Ease::OutQuad;
  LoopMode mode = LoopMode::Restart;
  int runs = 1;
  float delay = 0;
  double elapsed = 0;
  bool isRelative = false;
  bool paused = false;
  // Set once it has silenced the earlier tweens on its property.
  bool started = false;
  // A later tween writes the property now; this one only counts on to its completion.
  bool silenced = false;
  bool over = false;
};

using detail::TweenState;

Tween Tween::Make(Owner target, std::string_view property, Vec4 from, Vec4 to, float seconds,
                  std::function<void(Vec4)> set) {
  Tweener& tweener = Tweener::Current();
  // Each state has its own allocation, so handles and references to it survive when the list
  // grows. Adding at the back keeps the list in order of creation.
  TweenState& state = *tweener._tweens.emplace_back(std::make_unique<TweenState>(target));
  state.property = property;
  state.from = from;
  state.to = to;
  state.seconds = seconds;
  state.set = std::move(set);
  Tween tween;
  tween._state = &state;
  return tween;
}

Tween Tween::With(Ease ease) const {
  if (IsAlive()) _state->ease = ease;
  return *this;
}

Tween Tween::Delay(float seconds) const {
  if (IsAlive()) _state->delay = seconds;
  return *this;
}

Tween Tween::Loop(int count, LoopMode mode) const {
  if (IsAlive()) {
    _state->runs = count;
    _state->mode = mode;
  }
  return *this;
}

Tween Tween::Relative() const {
  if (IsAlive()) _state->isRelative = true;
  return *this;
}

Tween Tween::FromVector(Vec4 start) const {
  if (IsAlive()) {
    _state->from = start;
    // Takes the property over now and not after the delay, or an earlier tween would write over
    // the start value in the meantime.
    Tweener::Current().TakeOverProperty(*_state);
    _state->set(start);
  }
  return *this;
}

Tween Tween::OnComplete(Owner owner, Callback callback) const {
  if (IsAlive()) _state->onComplete = Owned(owner, std::move(callback));
  return *this;
}

void Tween::Pause() const {
  if (IsAlive()) _state->paused = true;
}

void Tween::Play() const {
  if (IsAlive()) _state->paused = false;
}

void Tween::Kill() const {
  // Only marks it; the next `Step` removes it. Nothing is erased here, since this may be called
  // from a setter or callback while `Step` walks the list.
  if (IsAlive()) _state->over = true;
}

bool Tween::IsAlive() const { return _state && _state->IsAlive(); }

bool Tween::IsPlaying() const { return IsAlive() && !_state->paused; }

// Drops the finished runs: a progress of 2.5 gives 0.5. At the exact end of a run it gives 0, not
// 1.
float Tween::ElapsedShare() const { return IsAlive() ? static_cast<float>(std::fmod(_state->Progress(), 1.0)) : 0; }

// Defined here, where `TweenState` is complete, because destroying the list's `unique_ptr`s needs
// the whole type.
Tweener::Tweener() = default;
Tweener::~Tweener() = default;

void Tweener::Step(float seconds) {
  if (seconds > 0) {
    // The count is taken beforehand, so tweens made by a setter or callback wait for the next
    // step. Indices are used because such additions may move the list's storage.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) Advance(i, seconds);
  }
  // Runs even for a step of 0, so dead tweens don't pile up while time stands still.
  std::erase_if(_tweens, [](const auto& tween) { return !tween->IsAlive(); });
}

void Tweener::Advance(std::size_t index, float seconds) {
  // Frame times are rounded, so their sum may fall just short of the tween's length.
  constexpr double kSlack = 1e-6;

  TweenState& tween = *_tweens[index];
  if (!tween.IsAlive() || tween.paused) return;
  tween.elapsed += seconds;
  if (tween.elapsed <= tween.delay) return;
  // Happens after the delay, so an earlier tween keeps writing until this one really begins.
  if (!tween.started) TakeOverProperty(tween);

  const double progress = tween.Progress();
  const bool isDone = tween.runs != kForEver && progress >= tween.runs - kSlack;
  // A finished tween counts as at the end of its last run, not the start of one more. With 2 runs
  // back and forth, run 1 goes back and ends on the start value.
  const double run = isDone ? tween.runs - 1 : std::floor(progress);
  const auto share = static_cast<float>(isDone ? 1 : progress - run);
  const bool goesBack = tween.mode == LoopMode::BackAndForth && std::fmod(run, 2.0) == 1;
  if (!tween.silenced) {
    // Worked out at each write, so `Relative` and `From` can be chained in either order.
    const Vec4 end = tween.isRelative ? tween.from + tween.to : tween.to;
    const float way = Eased(tween.ease, goesBack ? 1 - share : share);
    // The end is written as given, since adding the difference to `from` could miss it by a
    // rounding error.
    tween.set(way == 1 ? end : tween.from + (end - tween.from) * way);
  }
  if (isDone) {
    // Set before the callback, which thus finds this tween no longer alive.
    tween.over = true;
    if (tween.onComplete) tween.onComplete();
  }
}

// Silences only tweens made before this one. An older tween whose delay ends later therefore can't
// take the property back.
void Tweener::TakeOverProperty(TweenState& tween) {
  tween.started = true;
  for (const auto& earlier : _tweens) {
    if (earlier.get() == &tween) return;
    if (earlier->target != tween.target || earlier->property != tween.property) continue;
    earlier->silenced = true;
    // One that is paused or endless as well would never write or complete again.
    earlier->over |= earlier->paused || earlier->runs == kForEver;
  }
}

namespace {

// Each axis is brought within half a turn of its start: from 350 to 10 the turn is -340, one full
// circle is added, and the goal becomes 370.
Vec3 NearestAngles(Vec3 from, Vec3 to) {
  const Vec3 turn = to - from;
  return from + turn - 360.0F * glm::round(turn / 360.0F);
}

// World and local rotation share one property name, so a tween of either takes over from the
// other. Blending angles instead of quaternions is what lets a turn go beyond half a circle.
Tween TweenAngles(Object& object, Vec3 from, Vec3 to, float seconds, void (Object::*set)(Quat)) {
  return Tween::Of(&object, "rotation", from, to, seconds,
                   [&object, set](Vec3 angles) { (object.*set)(FromEuler(angles)); });
}

}  // namespace

Tween TweenPosition(Object& object, Vec3 to, float seconds) {
  return Tween::Of(&object, "position", object.Position(), to, seconds, [&object](Vec3 at) { object.SetPosition(at); });
}

Tween TweenPositionY(Object& object, float to, float seconds) {
  // Has a name of its own, so it doesn't silence a "position" tween. It reads x and z at each
  // write and so keeps sideways movement made by others.
  return Tween::Of(&object, "height", object.Position().y, to, seconds,
                   [&object](float y) { object.SetPosition({object.Position().x, y, object.Position().z}); });
}

Tween TweenLocalPosition(Object& object, Vec3 to, float seconds) {
  return Tween::Of(&object, "position", object.LocalPosition(), to, seconds,
                   [&object](Vec3 at) { object.SetLocalPosition(at); });
}

Tween TweenScale(Object& object, Vec3 to, float seconds) {
  return Tween::Of(&object, "scale", object.LocalScale(), to, seconds,
                   [&object](Vec3 scale) { object.SetLocalScale(scale); });
}

Tween TweenRotation(Object& object, Vec3 degrees, float seconds) {
  const Vec3 from = ToEuler(object.Rotation());
  return TweenAngles(object, from, NearestAngles(from, degrees), seconds, &Object::SetRotation);
}

Tween TweenLocalRotation(Object& object, Vec3 degrees, float seconds) {
  const Vec3 from = ToEuler(object.LocalRotation());
  return TweenAngles(object, from, NearestAngles(from, degrees), seconds, &Object::SetLocalRotation);
}

Tween TweenTurn(Object& object, Vec3 degrees, float seconds) {
  const Vec3 from = ToEuler(object.Rotation());
  // The goal isn't brought nearer, so 720 degrees make two full turns.
  return TweenAngles(object, from, from + degrees, seconds, &Object::SetRotation);
}

Tween TweenLocalTurn(Object& object, Vec3 degrees, float seconds) {
  const Vec3 from = ToEuler(object.LocalRotation());
  return TweenAngles(object, from, from + degrees, seconds, &Object::SetLocalRotation);
}

}  // namespace cove
