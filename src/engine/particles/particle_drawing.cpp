// The three ways in which a ParticleSystem is seen: among widgets, as sprites in the world and as models.
#include <algorithm>

#include "engine/draw/camera.h"
#include "engine/modelling/model.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/world.h"
#include "engine/widgets/painter.h"

namespace cove {
namespace {

// `up` is taken from `right` before fluttering narrows it, so the height stays the same. At width
// 20, a 100 by 50 sprite with a particle width of 0.5 gives a quad 10 wide and 10 high. The
// absolute value keeps the picture from being mirrored.
std::array<OverlayCorner, 4> Corners(const Particle& particle, Sprite sprite, Vec2 center, float width) {
  const float turn = glm::radians(particle.turn);
  const Vec2 right = Vec2(std::cos(turn), std::sin(turn)) * (width / 2);
  const Vec2 across = right * std::abs(particle.width);
  const Vec2 up = Vec2(-right.y, right.x) * (sprite.NativeSize().y / sprite.NativeSize().x);
  return {{{center - across - up, {0, 0}},
           {center + across - up, {1, 0}},
           {center + across + up, {1, 1}},
           {center - across + up, {0, 1}}}};
}

/// The width for which an emitter's sprite is made sharp, so that one picture serves all its particles.
float SharpWidth(const Emitter& emitter) { return emitter.size.max; }

}  // namespace

void ParticleSystem::Paint(Painter& painter) const {
  for (std::size_t i = 0; i < _emitters.size() && !_runs.empty(); ++i) {
    const Sprite sprite = _emitters[i].sprite;
    if (!sprite) continue;
    const float scale = SharpWidth(_emitters[i]) / sprite.NativeSize().x;
    ForEachParticle(i, [&](const Particle& particle) {
      const Vec2 center = Vec2(particle.origin + particle.travel) - Vec2(0, particle.fall);
      painter.Quad(Corners(particle, sprite, center, particle.size),
                   Brush{sprite.GetPicture(), particle.color * GetColor(), scale});
    });
  }
}

void ParticleSystem::PaintInWorld(Overlay& overlay, const View& view) const {
  // Systems below a canvas are drawn by Paint instead.
  if (!IsPlaying() || IsWidget(GetObject())) return;
  const float scale = GetObject().WorldPose().scale.y;
  const Frustum frustum(view.Matrix());
  for (std::size_t i = 0; i < _emitters.size(); ++i) {
    const Emitter& emitter = _emitters[i];
    if (!emitter.sprite) continue;
    // A sprite is left out unless its middle is within its width of the screen.
    if (const std::optional<Sphere> reach = Reach(emitter, 1); reach && !frustum.Touches(*reach)) continue;
    ForEachParticle(i, [&](const Particle& particle) {
      const Vec3 point = view.ToScreen(PlaceInWorld(emitter, particle, view));
      // The screen's height spans twice the half height at this depth: 1000 pixels over 2 * 5
      // units at scale 1 make 100 pixels per unit, so a size of 0.2 is 20 pixels wide.
      const float pixelsPerUnit = scale * view.screenSize.y / (2 * view.HalfHeightAt(point.z));
      const float width = particle.size * pixelsPerUnit;
      const Box reach{Vec2(-width), view.screenSize + width};
      if (point.z < View::kNearest || !reach.Contains(point)) return;
      // The density goes by the emitter's largest size, so among its particles it varies only with
      // depth.
      overlay.emplace_back(OverlayQuad{.corners = Corners(particle, emitter.sprite, point, width),
                                       .picture = emitter.sprite.GetPicture(),
                                       .color = particle.color * GetColor(),
                                       .density = SharpWidth(emitter) * pixelsPerUnit / emitter.sprite.NativeSize().x,
                                       .clip = {Vec2(0), view.screenSize}});
    });
  }
}

void ParticleSystem::AddModels(ModelSink& sink) const {
  if (!IsPlaying() || IsWidget(GetObject())) return;
  for (std::size_t i = 0; i < _emitters.size(); ++i) {
    const Emitter& emitter = _emitters[i];
    if (emitter.model == nullptr) continue;
    // PlaceInWorld makes use of the view only in these two cases; otherwise a default View changes
    // nothing.
    const bool needsView = _fillsView || emitter.shape == EmitterShape::Fan;
    const Camera* camera = needsView ? Camera::Main() : nullptr;
    const View view = camera != nullptr ? camera->GetView() : View();
    const Mesh& mesh = emitter.model->GetMesh();
    // Sizes count 0 here because MayShow is given the mesh and the largest scale separately.
    const std::optional<Sphere> places = Reach(emitter, 0);
    if (places && !sink.MayShow(mesh, *places, LargestScale(emitter))) continue;
    ForEachParticle(i, [&](const Particle& particle) {
      const Pose pose{PlaceInWorld(emitter, particle, view), glm::angleAxis(glm::radians(particle.turn), particle.axis),
                      Vec3(particle.size * GetObject().WorldPose().scale.y)};
      sink.Add(mesh, pose, particle.color * GetColor(), emitter.shader);
    });
  }
}

Vec3 ParticleSystem::PlaceInWorld(const Emitter& emitter, const Particle& particle, const View& view) const {
  Pose pose = GetObject().WorldPose();
  // The position is that of the moment the particle left, but rotation and scale are the object's
  // present ones.
  if (_worldSpace) pose.position = PositionAt(Now() - particle.age);
  const Vec3 fall = kUp * -particle.fall;
  // A fan flies and falls in the plane of the view; otherwise the flight turns with the object
  // while the fall stays along the world's vertical.
  const Vec3 way = emitter.shape == EmitterShape::Fan ? view.rotation * (particle.travel + fall)
                                                      : pose.rotation * particle.travel + fall;
  Vec3 place = pose.Apply(particle.origin) + way * pose.scale.y;

  const Vec3 forward = view.Forward();
  if (_fillsView && forward.y < 0) {
    // Where the middle of the view meets the level of the particle: from an eye at height 10 with
    // `forward.y` -0.5, height 0 is 20 lengths ahead. The check for a view that looks down also
    // keeps the divisor from being 0.
    const Vec3 seen = view.eye + forward * ((place.y - view.eye.y) / forward.y);
    // Shifts by whole areas to the copy nearest that point: with an area of 10, a place at 1 and a
    // view at 23, 2.2 rounds to 2 and the place becomes 21. Describe demands an area above 0 for
    // this.
    place.x += std::round((seen.x - place.x) / emitter.area.x) * emitter.area.x;
    place.z += std::round((seen.z - place.z) / emitter.area.z) * emitter.area.z;
  }
  return place;
}

std::optional<Sphere> ParticleSystem::Reach(const Emitter& emitter, float sizes) const {
  if (_fillsView) return std::nullopt;
  const auto largest = [](Spread spread) { return std::max(std::abs(spread.min), std::abs(spread.max)); };
  // As `Emitter::Evaluate` places a particle: an age below its life, coasting no farther than it would without drag
  // and falling no farther either.
  const float life = largest(emitter.life);
  const float start = glm::length(emitter.offset) + glm::length(emitter.area) / 2;
  // The parts are added as if all pointed the same way, which can only overstate the distance.
  // Radius 1, speed up to 3, life 2, sway 0.5 and gravity 1 make 1 + 6 + 0.5 + 2 = 9.5.
  const float flight = std::abs(emitter.radius) + largest(emitter.speed) * life + std::max(emitter.sway, 0.0F) +
                       std::abs(emitter.gravity) * life * life / 2;
  const Pose& pose = GetObject().WorldPose();
  const Vec3 scale = glm::abs(pose.scale);
  Sphere reach{pose.position, std::max({scale.x, scale.y, scale.z}) * (start + flight) + LargestScale(emitter) * sizes};
  // Particles left behind start from points between the footprints and the present position, which
  // lie in the box around them all. Half its diagonal widens the sphere to cover those starts.
  if (_worldSpace && !_footprints.empty()) {
    Bounds trail{pose.position, pose.position};
    for (const Footprint& footprint : _footprints) trail.Include(footprint.position);
    reach.center = (trail.min + trail.max) / 2.0F;
    reach.radius += glm::distance(trail.min, trail.max) / 2;
  }
  // Room for rounding.
  reach.radius = reach.radius * 1.01F + 0.01F;
  return reach;
}

float ParticleSystem::LargestScale(const Emitter& emitter) const {
  float largest = std::max(std::abs(emitter.size.min), std::abs(emitter.size.max));
  if (!emitter.sizeOverLife.empty()) {
    // Sizes between keys are interpolated, so none exceeds the largest key: a size up to 2, keys
    // 0, 1.5 and 0.5 and a scale of 2 give 6.
    largest *= std::abs(*std::ranges::max_element(emitter.sizeOverLife, {}, [](float key) { return std::abs(key); }));
  }
  return largest * std::abs(GetObject().WorldPose().scale.y);
}

void PaintWorldParticles(Overlay& overlay, const View& view) {
  TheWorld().ForEachActive<ParticleSystem>([&](const ParticleSystem& system) { system.PaintInWorld(overlay, view); });
}

void AddParticleModels(ModelSink& sink) {
  TheWorld().ForEachActive<ParticleSystem>([&](const ParticleSystem& system) { system.AddModels(sink); });
}

}  // namespace cove
