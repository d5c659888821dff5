/*
 * Holds what one renderer shows and works out how it is to be drawn, falling back from its own
 * values to those of its material or to fixed defaults. `GetAncestry` and `IsAtRest` remember the
 * object's pose version from their last call, so they change state although they are const.
 */
#include "engine/draw/model_renderer.h"

#include <cmath>
#include <utility>

#include "engine/core/clock.h"
#include "engine/draw/scenery_mesh.h"
#include "engine/draw/water_settings.h"
#include "engine/modelling/model.h"
#include "engine/motion/animator.h"
#include "engine/widgets/placement.h"

namespace cove {

void ModelCopy::Describe(Fields& fields) {
  fields("position", pose.position);
  fields("rotation", pose.rotation);
  fields("scale", pose.scale);
  fields("tint", tint);
}

// The raised version alters the renderer's stamp in `Scenery::Update`, so its pieces are made
// again.
void ModelRenderer::SetModel(const Model* model) {
  _model = model;
  ++_lookVersion;
}

void ModelRenderer::SetTint(Color tint) {
  _tint = tint;
  ++_lookVersion;
}

const Texture& ModelRenderer::MainTexture() const {
  return _ownTexture != nullptr ? *_ownTexture : GetMaterial().MainTexture();
}

void ModelRenderer::SetMainTexture(const Texture& texture) { _ownTexture = &texture; }

Shader ModelRenderer::GetShader() const { return _ownShader ? *_ownShader : GetMaterial().GetShader(); }

void ModelRenderer::SetShader(Shader shader) { _ownShader = shader; }

const WaterProperties& ModelRenderer::Water() const {
  static const WaterProperties kSea;
  return _waterSettings ? static_cast<const WaterSettings&>(*_waterSettings).properties : kSea;
}

// Meant to be asked once a frame: a second call without a move in between clears `hadMoved`. One
// move alone, or the first call, does not end the rest; moves seen by two calls in a row do. If
// that happens at 12.3 seconds, the renderer rests again from 13.
bool ModelRenderer::IsAtRest() const {
  const std::uint32_t poseVersion = GetObject().PoseVersion();
  const bool moved = std::exchange(_movement.poseVersion, poseVersion).value_or(poseVersion) != poseVersion;
  // On a whole second, so that pieces which move one after another are merged again together.
  if (std::exchange(_movement.hadMoved, moved) && moved) _movement.restsFrom = std::floor(Time().RealNow()) + 1;
  return Time().RealNow() >= _movement.restsFrom;
}

// A list that is given but empty shows nothing; only a missing list stands for the object itself.
std::span<const ModelCopy> ModelRenderer::Copies() const {
  static const ModelCopy kItself;
  return _copies ? std::span(*_copies) : std::span(&kItself, 1);
}

const Animator* ModelRenderer::GetAnimator() const {
  return _static ? nullptr : static_cast<const Animator*>(GetAncestry().animator.Get());
}

bool ModelRenderer::IsAmongWidgets() const { return GetAncestry().hasCanvas; }

void ModelRenderer::Describe(Fields& fields) {
  fields("model", _model);
  fields("material", _material);
  fields("texture", _ownTexture);
  fields("shader", _ownShader);
  fields("tint", _tint);
  fields("static", _static);
  fields("shadow", _shadow);
  fields("sway", _sway);
  fields("copies", _copies);
  fields.Expect(_sway >= 0 && _sway <= PaintedVertex::kWidestSway, "sway goes from 0 to 1");
  // Sway is applied to merged scenery, so a swaying renderer counts as static and `GetAnimator`
  // gives null for it.
  _static = _static || _sway > 0;
}

const ModelRenderer::Ancestry& ModelRenderer::GetAncestry() const {
  const std::uint32_t poseVersion = GetObject().PoseVersion();
  if (std::exchange(_ancestry.poseVersion, poseVersion) == poseVersion) return _ancestry;

  const Object* top = &GetObject();
  while (top->Parent() != nullptr) top = top->Parent();
  // The pose version also changes with each plain move, so the searches are repeated only when the
  // top object is another one.
  if (top->Life() != _ancestry.top) {
    _ancestry = {poseVersion, top->Life(), GetObject().GetInParents<Animator>(), IsWidget(GetObject())};
  }
  return _ancestry;
}

const Material& ModelRenderer::GetMaterial() const {
  if (_material == nullptr) _material = &Material::Shared();
  return *_material;
}

}  // namespace cove
