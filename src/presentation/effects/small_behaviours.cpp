/*
 * Small independent components that act on their own object or on objects the content lists. Some
 * do their work once at creation or on the first run, others correct a scale or rotation in every
 * frame, and one starts a timer whenever it is enabled.
 */
#include "presentation/effects/small_behaviours.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/draw/model_renderer.h"
#include "engine/motion/animator.h"
#include "engine/pool/object_pool.h"
#include "presentation/camera_handler.h"
#include "state/game_data_manager.h"
#include "state/util.h"

namespace cove {

void DelayAnim::Describe(Fields& fields) {
  fields("delayTimeMax", _delayTimeMax);
  fields("delayTimeMin", _delayTimeMin);
}

void DelayAnim::OnFirstRun() {
  // `OnCreate` has already switched the animator off, so it stands still until this wait ends.
  After(this, Seconds{Random().Between(_delayTimeMin, _delayTimeMax)}, [this] { EnableAnimator(true); });
}

void DelayAnim::EnableAnimator(bool enabled) const {
  if (auto* animator = Get<Animator>()) animator->SetEnabled(enabled);
}

void IgnoreParentScale::OnFrame() {
  // The parent's scale is divided out: with a parent at 2 and a noted size of 1, the local scale
  // becomes 0.5.
  if (_parent) GetObject().SetLocalScale(_parent->LocalPose().Unapply(Pose{.scale = _scale}).scale);
}

void Rotate::OnFrame() {
  constexpr float kDegreesPerSecond = 100;
  // The remainder keeps the angle from growing without end: 350 degrees plus a step of 20 gives
  // 10.
  _angle.y = std::fmod(_angle.y + kDegreesPerSecond * Time().Delta(), 360.0F);
  GetObject().SetRotation(FromEuler(_angle));
}

void LookAtCamera::OnFirstRun() {
  if (CameraHandler::instance) GetObject().LookAt(CameraHandler::instance->Position());
}

void DestroyMeshOnStart::OnCreate() {
  if (auto* renderer = Get<ModelRenderer>()) renderer->Destroy();
}

void DestroyOnStartGroup::OnFirstRun() {
  for (const Handle<Object>& object : _objects) {
    if (object) object->Destroy();
  }
}

void SnowFx::OnFirstRun() {
  if (_snowFx) _snowFx->SetActive(false);
  ActivateSnow();
}

void SnowFx::ActivateSnow() const {
  const int island = GameDataManager::currentAmountIsland;
  if (_snowFx && (island == 2 || island == 5)) _snowFx->SetActive(true);
}

void ReturnPoolAfterSecond::OnEnable() {
  Object& object = GetObject();
  // The wait belongs to this use of the object, not to the component, and an object that is
  // already inactive by then is not returned again.
  Util::DelayFromSecond(ObjectPool::UseOf(object), _delaySecond, [&object] {
    if (object.IsActive()) ObjectPool::Return(object);
  });
}

}  // namespace cove
