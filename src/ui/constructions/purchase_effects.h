#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace cove {

class Image;
class ParticleSystem;

/// The stars and the ring that answer a purchase.
class Sparkle {
 public:
  Sparkle() = default;
  /// "Price" stands for the parts "PriceStarParticle" and "PriceCircleParticle".
  Sparkle(Object& root, std::string_view name);

  void Play() const;

 private:
  Handle<ParticleSystem> _stars;
  Handle<ParticleSystem> _circle;
};

/// A popup's level bar, whose end sparkles when a level is bought.
class LevelBar {
 public:
  LevelBar() = default;
  explicit LevelBar(Object& root);

  /// Fills the share `reached` / `total`.
  void Show(int reached, int total) const;
  void Celebrate() const;

 private:
  Handle<Image> _fill;
  Handle<Object> _end;
  Sparkle _sparkle;
};

}  // namespace cove
