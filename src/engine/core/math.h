#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// The world is left-handed: x right, y up, z forward. Angles are in degrees.
namespace cove {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// Channels from 0 to 1, not premultiplied.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    constexpr float kFull = 255;
    return {static_cast<float>(r) / kFull, static_cast<float>(g) / kFull, static_cast<float>(b) / kFull,
            static_cast<float>(a) / kFull};
  }
  /// Reads "rrggbb" or "rrggbbaa", with or without a leading "#".
  static std::optional<Color> Parse(std::string_view hex);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
  friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{};

/// Where something stands, how it is turned and how large it is.
struct Pose {
  Vec3 position{0};
  Quat rotation = kNoRotation;
  Vec3 scale{1};

  /// A point of this pose's own space, in the space around it.
  Vec3 Apply(Vec3 point) const { return position + rotation * (scale * point); }
  /// The reverse of `Apply`. An axis that is scaled to nothing counts as unscaled.
  Vec3 Unapply(Vec3 point) const;
  /// `inner`, given in this pose's own space, in the space around it.
  Pose Apply(const Pose& inner) const {
    return {Apply(inner.position), rotation * inner.rotation, scale * inner.scale};
  }
  Pose Unapply(const Pose& outer) const;
  Mat4 Matrix() const;
};

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);
/// Points z along `forward`, with y as near to `up` as it gets. No rotation for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// Normalised linear interpolation the short way round; `t` is clamped to [0, 1].
Quat Blend(Quat from, Quat to, float t);
/// At most `step` from `from` towards `to`, and never past it.
Vec3 MoveTowards(Vec3 from, Vec3 to, float step);
/// Rounds to a number of decimals; a half goes to the even neighbour.
double RoundHalfEven(double value, int decimals = 0);

}  // namespace cove
