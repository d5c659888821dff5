#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/placement.h"

namespace cove {

class Painter;

/// Something that a widget shows within its rectangle. A disabled one is neither drawn nor tapped.
class Graphic : public Component {
 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }
  /// However transparent it is.
  bool CatchesTaps() const { return _catchesTaps; }
  void SetCatchesTaps(bool catches) { _catchesTaps = catches; }
  /// A backdrop: it is drawn and tapped over the whole window, whatever its rectangle and masks.
  bool CoversScreen() const { return _coversScreen; }

  /// Must change no state of the game.
  virtual void Paint(Painter& painter) const = 0;
  /// The size that its content asks for, given at most that width, which may be `kUnbounded`. Called often.
  virtual Vec2 PreferredSize(float /*width*/) const { return Vec2(0); }

  /// A derived class calls this too.
  void Describe(Fields& fields) override;
  void Offer(Operations& operations) override;

 protected:
  explicit Graphic(bool catchesTaps = false) : _catchesTaps(catchesTaps) {}

 private:
  Color _color;
  bool _catchesTaps;
  bool _coversScreen = false;
};

}  // namespace cove
