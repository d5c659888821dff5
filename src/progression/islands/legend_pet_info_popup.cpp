/*
 * Finds the parts of the pet's model at the first run, then swaps the stone figure for the living
 * one and plays the opening effect.
 */
#include "progression/islands/legend_pet_info_popup.h"

#include "engine/particles/particle_system.h"
#include "engine/pointer/box_collider.h"
#include "ui/popup/parts.h"

namespace cove {

void LegendPetInfoPopup::OnFirstRun() {
  auto& collider = ScenePart<BoxCollider>("VipModel");
  collider.SetEnabled(false);
  Object& vipModel = collider.GetObject();
  _brachiosaurus = &Part(vipModel, "Brachiosaurus");
  _petrified = &Part(vipModel, "Petrified");
  _openFx = &Part(vipModel, "open fx");
  AnimLegendPetAppear();
}

void LegendPetInfoPopup::AnimLegendPetAppear() const {
  _brachiosaurus->SetActive(true);
  _petrified->SetActive(false);
  // The effect may consist of several particle systems among the children, and each has to be
  // started.
  for (ParticleSystem* effect : _openFx->GetAllInChildren<ParticleSystem>()) effect->Play();
}

}  // namespace cove
