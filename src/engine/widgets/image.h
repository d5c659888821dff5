#pragma once

#include "engine/widgets/graphic.h"
#include "engine/widgets/sprite.h"

namespace cove {

enum class ImageMode {
  /// Fills the rectangle; a sprite with a border keeps its corners.
  Stretch,
  /// As large as fits, in its own proportions.
  KeepAspect,
  /// As small as fills the rectangle, in its own proportions, and cut off at the edges.
  Cover,
  /// Stretched over the share `fill` of the rectangle, from the left.
  Bar,
  /// The share `fill` of a full turn, clockwise from the top.
  Radial,
};

/// A sprite, or plain colour without one. Catches taps unless told not to.
class Image final : public Graphic {
 public:
  Image() : Graphic(true) {}

  Sprite GetSprite() const { return _sprite; }
  void SetSprite(Sprite sprite) { _sprite = sprite; }
  /// Gives its `Rect` the sprite's natural size.
  void SetNativeSize();
  float Fill() const { return _fill; }
  /// Clamped to [0, 1]; what is not a number counts as 0.
  void SetFill(float fill);

  void Paint(Painter& painter) const override;
  Vec2 PreferredSize(float /*width*/) const override { return _sprite.NativeSize(); }
  void Describe(Fields& fields) override;
  void Offer(Operations& operations) override;

 private:
  void PaintBar(Painter& painter, Sprite sprite, Color color) const;
  void PaintRadial(Painter& painter, Sprite sprite, Color color) const;

  Sprite _sprite;
  /// A colourless stand-in for the sprite while its button is greyed, since no tint can take a colour out.
  Sprite _greySprite;
  ImageMode _mode = ImageMode::Stretch;
  float _fill = 1;
  float _borderScale = 1;
};

}  // namespace cove
