/*
 * Parses colours, undoes poses, builds and blends rotations, and does small steps of arithmetic.
 * `FromEuler` and `ToEuler` share one order of turns, so a change to one needs the same change in
 * the other. Near-zero scales and directions get a fixed fallback, and malformed colour text gives
 * an empty result.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace cove {
namespace {

constexpr float kTiny = 1e-6F;

// Works per axis: (2, 0, -4) becomes (2, 1, -4).
Vec3 SafeDivisor(Vec3 scale) { return glm::mix(scale, Vec3(1), glm::lessThan(glm::abs(scale), Vec3(kTiny))); }

}  // namespace

std::optional<Color> Color::Parse(std::string_view hex) {
  if (hex.starts_with('#')) hex.remove_prefix(1);
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  std::uint32_t bits = 0;
  const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), bits, 16);
  // Stopping early is a failure too: "0x1234" has six characters, but parsing ends at the x.
  if (error != std::errc{} || end != hex.data() + hex.size()) return std::nullopt;
  if (hex.size() == 6) bits = bits << 8 | 0xFF;
  const auto byte = [bits](int shift) { return static_cast<int>(bits >> shift & 0xFF); };
  return FromBytes(byte(24), byte(16), byte(8), byte(0));
}

// Undoes the steps of `Apply` in reverse order. The conjugate is the inverse only while `rotation`
// has unit length.
Vec3 Pose::Unapply(Vec3 point) const { return glm::conjugate(rotation) * (point - position) / SafeDivisor(scale); }

Pose Pose::Unapply(const Pose& outer) const {
  return {Unapply(outer.position), glm::conjugate(rotation) * outer.rotation, outer.scale / SafeDivisor(scale)};
}

Mat4 Pose::Matrix() const {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const float level = std::hypot(axes[2].x, axes[2].z);
  const float pitch = std::atan2(-axes[2].y, level);
  // Looking straight up or down, heading and roll are one and the same turn.
  if (level < 1e-4F) return glm::degrees(Vec3(pitch, std::atan2(-axes[0].z, axes[0].x), 0));
  return glm::degrees(Vec3(pitch, std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const float length = glm::length(forward);
  if (length < kTiny) return kNoRotation;
  forward /= length;
  Vec3 right = glm::cross(up, forward);
  // An `up` that is zero or parallel to `forward` gives no right axis, so another is taken:
  // looking straight up, y then points along -z.
  if (glm::dot(right, right) < kTiny * kTiny) right = glm::cross(std::abs(forward.z) < 0.5F ? -kForward : kUp, forward);
  right = glm::normalize(right);
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat Blend(Quat from, Quat to, float t) {
  t = std::clamp(t, 0.0F, 1.0F);
  return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
  const float distance = glm::distance(from, to);
  // The zero test matters for a negative `step`, which moves away from `to` and would divide by
  // zero when already there.
  return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

double RoundHalfEven(double value, int decimals) {
  // From here on a double has no fraction, and scaling it could only overflow.
  constexpr double kWhole = 1e16;
  if (std::abs(value) >= kWhole) return value;
  const double scale = std::pow(10.0, decimals);
  // Follows the floating-point rounding mode, by default to even: 0.25 to one decimal becomes 2.5,
  // then 2, then 0.2.
  return std::nearbyint(value * scale) / scale;
}

}  // namespace cove
