#pragma once

#include "engine/core/math.h"

namespace cove {

/// A face gets its colour times the sum of the ambient light, by how far it looks up, and the sun, by its cosine.
struct Light {
  Light Tinted(Color tint) const {
    const Vec3 factor{tint.r, tint.g, tint.b};
    return {towardsSun, sun * factor, ambientBelow * factor, ambientAbove * factor};
  }

  Vec3 towardsSun = glm::normalize(Vec3{-0.25F, 0.85F, 0.5F});
  Vec3 sun{0.44F, 0.37F, 0.21F};
  Vec3 ambientBelow{0.6F, 0.55F, 0.62F};
  Vec3 ambientAbove{0.66F, 0.72F, 0.84F};
};

}  // namespace cove
