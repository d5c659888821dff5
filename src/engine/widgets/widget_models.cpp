/*
 * Collects models for the interface in two ways: from a live renderer, posed by its animator, into
 * an overlay, and from a template's description into a portrait's sitters. The second walks nested
 * object records and hands each one the pose of those above it.
 */
#include "engine/widgets/widget_models.h"

#include "engine/draw/model_renderer.h"
#include "engine/modelling/model.h"
#include "engine/motion/animator.h"
#include "engine/scene/prefab.h"

namespace cove {
namespace {

void AddSitters(const Field& object, const Pose& above, std::vector<Portrait::Sitter>& sitters) {
  Fields fields(object);
  Pose local;
  fields("position", local.position);
  fields("rotation", local.rotation);
  fields("scale", local.scale);
  const Pose pose = above.Apply(local);

  object.ForEachRecord([&](const Field& item) {
    const bool isObject = item.Kind() == "object";
    if (!isObject && item.Kind() != "ModelRenderer") return;
    Fields itemFields(item);
    bool shown = true;
    // Objects are switched off by one field and renderers by another. A hidden object takes
    // everything below it along.
    itemFields(isObject ? "active" : "enabled", shown);
    if (!shown) return;
    if (isObject) {
      AddSitters(item, pose, sitters);
      return;
    }
    const Model* model = nullptr;
    // Starts with one default copy, so a record that lists none still shows its model once.
    std::vector<ModelCopy> copies(1);
    itemFields("model", model);
    itemFields("copies", copies);
    Color tint = kWhite;
    itemFields("tint", tint);
    if (model == nullptr) return;
    for (const ModelCopy& copy : copies) {
      sitters.push_back({&model->GetMesh(), pose.Apply(copy.pose).Matrix(), tint * copy.tint});
    }
  });
}

}  // namespace

void PaintModel(const ModelRenderer& renderer, const Placement& placement, Overlay& overlay) {
  if (renderer.GetModel() == nullptr) return;
  OverlayModel model{.mesh = &renderer.GetModel()->GetMesh(), .clip = placement.clip};
  if (const Animator* animator = renderer.GetAnimator()) animator->FillPose(*model.mesh, model.pose);
  // Mesh, clip and pose are shared, so they are filled in once; only the transform and colour
  // change before each copy is added.
  for (const ModelCopy& copy : renderer.Copies()) {
    model.transform = placement.toScreen * copy.pose.Matrix();
    model.color = renderer.Tint() * copy.tint * kWhite.WithAlpha(placement.alpha);
    overlay.emplace_back(model);
  }
}

std::vector<Portrait::Sitter> SittersOf(const Field& objectTemplate) {
  const Value description = &objectTemplate.As<Prefab>().Description();
  std::vector<Portrait::Sitter> sitters;
  AddSitters(Field(description, {}, &objectTemplate), {}, sitters);
  return sitters;
}

}  // namespace cove
