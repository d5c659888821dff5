#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/content/fields.h"

namespace cove {

/// A colour as a vertex holds it.
struct Pigment {
  std::array<std::uint8_t, 3> color{255, 255, 255};
  std::uint8_t swatch = 0;

  Pigment Shaded(float factor) const;
};

/// Where on its shape a face lies.
struct FacePlace {
  /// Counts along a spine or a profile.
  int row = 0;
  /// Counts round it.
  int column = 0;
  /// Round a spine: 1 on the back, -1 under the belly.
  float back = 1;
  /// The y of its normal, in the model's space.
  float upward = 0;
  /// Tells apart the faces of a model.
  std::uint32_t number = 0;
};

/// A rule that gives each face of a shape its colour.
class Paint {
 public:
  Pigment At(const FacePlace& face) const;

  friend void Read(const Field& field, Paint& out);

 private:
  enum class Pattern { Plain, Stripes, Bands, Checks, Hide, Mottled, Topped };

  void ReadColor(const Field& field);
  void ReadHide(Fields& fields);
  Pigment HideAt(const FacePlace& face) const;
  const Paint& InTurn(int count) const;

  Pattern _pattern = Pattern::Plain;
  Pigment _pigment;
  /// What a pattern chooses among. For a hide: back, belly and, if it is given, stripe.
  std::vector<Paint> _paints;
  /// How many faces wide a stripe is; for a hide, how far apart they are.
  int _period = 1;
  /// The share of a hide that is belly, the strength of mottling, or the least slope that counts as a top.
  float _amount = 0;
};

}  // namespace cove
