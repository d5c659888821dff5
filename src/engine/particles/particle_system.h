#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/core/routine.h"
#include "engine/draw/model_sink.h"
#include "engine/draw/view.h"
#include "engine/particles/emitter.h"
#include "engine/widgets/graphic.h"

namespace cove {

struct View;

/// An effect made of one or more emitters. Below a canvas it is a widget that plays about its pivot, in canvas units;
/// elsewhere it plays in the world. Nothing is simulated, so an effect that is not drawn costs nothing.
class ParticleSystem final : public Graphic {
 public:
  /// Starts it, beside the particles that are still about. Does nothing to a loop that runs, a second time in
  /// one frame, or while inactive.
  void Play();
  /// Lets out no more particles; those that are about live on.
  void Stop();
  /// Stops, and removes the particles.
  void Clear();
  /// While it lets out particles or some may be alive.
  bool IsPlaying() const;

  void Paint(Painter& painter) const override;
  /// Appends its sprites as seen in the world, where they are drawn over the models and under the canvases.
  void PaintInWorld(Overlay& overlay, const View& view) const;
  void AddModels(ModelSink& sink) const;
  void Describe(Fields& fields) override;
  void Offer(Operations& operations) override;

 private:
  struct Run {
    double start = 0;
    EmissionPlan plan;
  };
  struct Footprint {
    double time = 0;
    Vec3 position{0};
  };
  using Visit = std::function<void(const Particle&)>;

  void OnEnable() override;
  void OnDisable() override { Clear(); }

  double Now() const;
  bool IsOver(const Run& run) const;
  float LongestLife() const;
  void ForEachParticle(std::size_t emitter, const Visit& visit) const;
  Vec3 PlaceInWorld(const Emitter& emitter, const Particle& particle, const View& view) const;
  /// Holds every place in the world that a particle of `emitter` may be at now, and `sizes` times its size around
  /// it; none for an effect that fills the view.
  std::optional<Sphere> Reach(const Emitter& emitter, float sizes) const;
  /// The most by which the size of a particle of `emitter` is multiplied in the world.
  float LargestScale(const Emitter& emitter) const;
  Routine LeaveFootprints();
  Vec3 PositionAt(double time) const;

  std::vector<Emitter> _emitters;
  /// For how long it lets out particles; for a loop, the time between its bursts.
  float _duration = 1;
  bool _loop = false;
  bool _playOnEnable = true;
  /// A loop starts as if it had long been running.
  bool _prewarm = false;
  /// It goes on while the game clock stands still.
  bool _realTime = false;
  /// Particles stay behind when the object moves on.
  bool _worldSpace = false;
  /// For weather: each emitter's area repeats over the ground, and the one that the camera looks at is shown.
  bool _fillsView = false;

  std::vector<Run> _runs;
  /// Where the object has been while its living particles left it.
  std::deque<Footprint> _footprints;
  RoutineHandle _tracking;
};

/// Appends the sprite particles of all the systems in the world. Changes no state of the game.
void PaintWorldParticles(Overlay& overlay, const View& view);
/// Likewise their models.
void AddParticleModels(ModelSink& sink);

}  // namespace cove
