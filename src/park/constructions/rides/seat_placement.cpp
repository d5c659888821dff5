/*
 * Creates seats from a template when the layout's object is created, each as a child of the layout
 * and with a `Seat` added if the template has none. A count of zero creates nothing. The group at
 * the end only gathers places that already exist below it.
 */
#include "park/constructions/rides/seat_placement.h"

#include <cmath>

#include "park/movers/seat.h"

namespace cove {

void DivinePositionCircle::Describe(Fields& fields) {
  fields("numberOfPosition", _numberOfPosition);
  fields("distanceFromCenter", _distanceFromCenter);
  fields.Required("template", _template);
}

Vec3 DivinePositionCircle::GetAngle(int index) const {
  constexpr int kFullTurn = 360;
  // Whole degrees: 7 seats stand 360 / 7 = 51 apart, which leaves 54 for the last gap. The test
  // avoids a division by zero.
  const int step = _numberOfPosition > 0 ? kFullTurn / _numberOfPosition : 0;
  const float angle = glm::radians(static_cast<float>(step * index));
  return Position() + _distanceFromCenter * Vec3(std::sin(angle), 0, std::cos(angle));
}

void DivinePositionCircle::OnCreate() {
  const Quat facing = LookRotation(GetObject().Forward());
  for (int i = 0; i < _numberOfPosition; ++i) {
    Instantiate(_template, GetAngle(i), facing, &GetObject()).GetOrAdd<Seat>();
  }
}

void DivinePositionLine::Describe(Fields& fields) {
  fields("Axis", _axis);
  fields("distanceFromCenter", _distanceFromCenter);
  fields("numberOfPos", _numberOfPos);
  fields.Required("template", _template);
}

Vec3 DivinePositionLine::GetPos(int i) const {
  Vec3 position = Position();
  position[static_cast<int>(_axis)] += _distanceFromCenter * static_cast<float>(i);
  return position;
}

void DivinePositionLine::OnCreate() {
  const auto place = [this](Vec3 position) {
    Instantiate(_template, position, kNoRotation, &GetObject()).GetOrAdd<Seat>();
  };
  // For 5 seats this places the middle one, and the loop adds 5 / 2 = 2 pairs, one seat on each
  // side per pass.
  if (_numberOfPos % 2 == 1) place(Position());
  for (int i = 1; i <= _numberOfPos / 2; ++i) {
    place(GetPos(i));
    place(GetInvertPos(i));
  }
}

void GroupOfPosition::OnCreate() {
  for (SpherePosition* place : GetObject().GetAllInChildren<SpherePosition>()) _spherePositions.emplace_back(place);
}

}  // namespace cove
