#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/content/fields.h"
#include "engine/draw/material.h"
#include "engine/widgets/sprite.h"

namespace cove {

class Model;

/// Each particle draws its own value from this. In content: `{ min, max }` or one number.
struct Spread {
  float min = 0;
  float max = 0;
};
void Read(const Field& field, Spread& out);

/// The directions in which particles leave.
enum class EmitterShape {
  /// Within `angle` of `direction`; 180 is every way.
  Cone,
  /// At right angles to `direction`, evenly spaced, as ripples and dust on the ground.
  Ring,
  /// Within `angle` of straight up on the screen, in the plane that faces the viewer, evenly spaced.
  Fan,
};

/// When a system lets out particles, in seconds from its start.
struct EmissionPlan {
  std::uint64_t seed = 0;
  /// Bursts come again after so long.
  double cycle = 1;
  /// Nothing is let out after this.
  double end = 0;
};

/// One particle at one moment. Lengths are in its system's units.
struct Particle {
  float age = 0;
  /// Where it left, in the system's space.
  Vec3 origin{0};
  /// How far it has flown since, apart from falling.
  Vec3 travel{0};
  float fall = 0;
  float size = 0;
  /// Its turn about `axis` for a model, and anticlockwise on the screen for a sprite.
  float turn = 0;
  Vec3 axis = kUp;
  /// What is seen of a sprite's width as it flutters, from -1 to 1.
  float width = 1;
  Color color;
};

/// One kind of particle of an effect. It keeps no state: where a particle is follows from a seed and the time.
struct Emitter {
  void Describe(Fields& fields);

  /// Visits the particles that are alive `time` seconds after the start, the oldest first.
  void ForEachParticle(const EmissionPlan& plan, double time, const std::function<void(const Particle&)>& visit) const;
  /// How long after the start the last particle may still be alive.
  double LastMoment(const EmissionPlan& plan) const;

  /// One of these two.
  Sprite sprite;
  const Model* model = nullptr;
  Shader shader = Shader::Lit;

  /// Let out at once, in every cycle.
  int burst = 0;
  /// Let out each second.
  float rate = 0;
  float delay = 0;
  Spread life{1, 1};

  Vec3 offset{0};
  /// The sides of the box around `offset` within which particles start.
  Vec3 area{0};
  EmitterShape shape = EmitterShape::Cone;
  Vec3 direction = kUp;
  float angle = 0;
  /// How far along its way a particle starts.
  float radius = 0;
  Spread speed;
  float gravity = 0;
  /// The rate at which it loses speed, per second.
  float drag = 0;
  /// How far it swings from side to side.
  float sway = 0;

  /// A sprite's width, or a factor on a model.
  Spread size{1, 1};
  Spread turn;
  /// Degrees per second.
  Spread spin;
  /// A sprite's top points the way it left.
  bool pointsOutwards = false;
  /// How many times a second a sprite turns over, as a leaf or a tossed coin does.
  Spread flutter;
  /// Each particle has one of these.
  std::vector<Color> colors;

  /// Factors that are evenly spaced from birth to death.
  std::vector<float> sizeOverLife;
  std::vector<float> alphaOverLife;
  std::vector<Color> colorOverLife;

 private:
  /// `place` is its share of the way round among evenly spaced particles. False once it has died.
  bool Evaluate(std::uint64_t seed, float place, float age, Particle& particle) const;
  Vec3 Heading(float place, float chance) const;
};

}  // namespace cove
