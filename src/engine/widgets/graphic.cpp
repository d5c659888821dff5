#include "engine/widgets/graphic.h"

#include "engine/scene/action_list.h"

namespace cove {

void Graphic::Describe(Fields& fields) {
  fields("color", _color);
  fields("catchesTaps", _catchesTaps);
  fields("coversScreen", _coversScreen);
}

void Graphic::Offer(Operations& operations) {
  operations.With<Color>("SetColor", [this](Color color) { SetColor(color); });
  // For recolouring something that a tween is fading.
  operations.With<Color>("SetHue", [this](Color color) { SetColor(color.WithAlpha(Alpha())); });
}

}  // namespace cove
