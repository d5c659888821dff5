/*
 * Plays the particle effects of a purchase and draws the level bar, finding the parts by name
 * under a popup's root.
 */
#include "ui/constructions/purchase_effects.h"

#include <fmt/format.h>

#include "engine/particles/particle_system.h"
#include "engine/widgets/image.h"
#include "engine/widgets/placement.h"
#include "ui/popup/parts.h"

namespace cove {

Sparkle::Sparkle(Object& root, std::string_view name)
    : _stars(&Part<ParticleSystem>(root, fmt::format("{}StarParticle", name))),
      _circle(&Part<ParticleSystem>(root, fmt::format("{}CircleParticle", name))) {}

void Sparkle::Play() const {
  _circle->Play();
  _stars->Play();
}

LevelBar::LevelBar(Object& root)
    : _fill(&Part<Image>(root, "BgFillAmount")), _end(&Part(root, "SlideBarRtf")), _sparkle(root, "SlideBar") {}

void LevelBar::Show(int reached, int total) const {
  // Without the casts, integer division would turn 3 of 10 into 0. The total must not be 0.
  _fill->SetFill(static_cast<float>(reached) / static_cast<float>(total));
}

void LevelBar::Celebrate() const {
  const float width = PlacementOf(_fill->GetObject()).area.Size().x;
  // The offset is measured from the bar's middle: a fill of 0.75 on a width of 200 gives 50. It
  // uses the current fill, so Show has to run first.
  _end->SetLocalPosition({(_fill->Fill() - 0.5F) * width, _end->LocalPosition().y, 0});
  _sparkle.Play();
}

}  // namespace cove
