/*
 * Translates the speed of the car above this object into animator triggers, asking the animator
 * for its current state first so that a state already playing is not triggered again. The three
 * moves can also be called by name as operations.
 */
#include "park/movers/setidle.h"

#include "engine/scene/action_list.h"
#include "park/movers/car.h"

namespace cove {

namespace {

constexpr float kRunsAboveSpeed = 0.5F;

}  // namespace

void Setidle::Describe(Fields& fields) {
  fields.Required("m_Animator", _animator);
  fields("IsIdle", _isIdle);
  fields("multiplier", _multiplier);
}

void Setidle::Offer(Operations& operations) {
  operations("SetIdle", [this] { SetIdle(); });
  operations("GoForward", [this] { GoForward(); });
  operations("GoBackward", [this] { GoBackward(); });
}

void Setidle::OnFirstRun() {
  GoForward();
  _animator->SetBool("Idle", _isIdle);
  // Without a Car above it, the character gets no speed updates.
  if (auto* car = GetObject().GetInParents<Car>()) car->realSpeed.Subscribe(this, [this](float x) { OnSpeed(x); });
}

void Setidle::OnSpeed(float speed) const {
  // The limit itself counts as standing: 0.5 rests, 0.6 runs.
  if (speed <= kRunsAboveSpeed) {
    SetIdle();
  } else if (!IsIn("Run")) {
    Run(1);
  }
}

void Setidle::SetIdle() const {
  if (!IsIn("Idle")) _animator->SetTrigger("Idle");
}

void Setidle::GoForward() const {
  if (IsIn("Run")) Run(1);
}

void Setidle::GoBackward() const {
  if (!IsIn("run")) Run(_multiplier);
}

void Setidle::Run(float rate) const {
  _animator->SetTrigger("Run");
  _animator->SetFloat("Multiplier", rate);
}

}  // namespace cove
