#pragma once

#include <array>

#include "engine/scene/component.h"

namespace cove {

class ModelRenderer;

/// A water mesh carries each vertex's distance from the shore in its red channel: 0 at the shore, 255 this far out or
/// further. The distance is interpolated across each triangle.
inline constexpr float kFarthestShoreDistance = 32;

/// What the water shader is fed with. Distances are from the shore, in world units.
struct WaterProperties {
  static constexpr std::size_t kBandCount = 4;

  Color foamColor;
  /// From the shallows to the deep.
  std::array<Color, kBandCount> colors{Color::FromBytes(0x7f, 0xe3, 0xe6), Color::FromBytes(0x4f, 0xd0, 0xe6),
                                       Color::FromBytes(0x33, 0xbc, 0xe3), Color::FromBytes(0x24, 0xa9, 0xde)};
  /// Where each colour but the first begins.
  Vec3 bandStarts{3.2F, 6.5F, 11};
  float foamWidth = 0.8F;
  /// How far the bands wander.
  float waveSize = 0.5F;
  float waveSpeed = 1;
  /// From 0 for none to 1.
  float glints = 0.6F;
};

/// The look of one body of water, which it feeds to the renderers registered with it.
class WaterSettings final : public Component {
 public:
  void Register(ModelRenderer& renderer);

  void Describe(Fields& fields) override;

  WaterProperties properties;
};

}  // namespace cove
