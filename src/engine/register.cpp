/*
 * Enters the engine's own types in a registry, each under a name given as a string. Components
 * such as ObjectPool and assets such as PoolInfoDataList go through the same call. The function
 * keeps no state of its own and only fills the registry it is given. The names here match the C++
 * types, but nothing ties the two together: renaming a class leaves the string as it was, and
 * changing the string changes the name under which the type is registered.
 */
#include "engine/audio/sound.h"
#include "engine/content/registry.h"
#include "engine/draw/camera.h"
#include "engine/draw/material.h"
#include "engine/draw/model_renderer.h"
#include "engine/draw/water_settings.h"
#include "engine/engine.h"
#include "engine/modelling/model.h"
#include "engine/motion/animator.h"
#include "engine/motion/animator_controller.h"
#include "engine/motion/position_constraint.h"
#include "engine/motion/spline_follower.h"
#include "engine/motion/tween_animation.h"
#include "engine/particles/particle_system.h"
#include "engine/pointer/box_collider.h"
#include "engine/pointer/event_trigger.h"
#include "engine/pool/object_pool.h"
#include "engine/text/localized_text.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/mask.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/scroll_list.h"
#include "engine/widgets/slider.h"

namespace cove {

void RegisterEngine(Registry& registry) {
  registry.Add<Model>("Model");
  registry.Add<ObjectPool>("ObjectPool");
  // The `groups` of an ObjectPool point to lists of this type.
  registry.Add<PoolInfoDataList>("PoolInfoDataList");

  registry.Add<Sound>("Sound");
  registry.Add<Animator>("Animator");
  registry.Add<AnimatorController>("AnimatorController");
  // Clip has no header of its own name among the includes, and neither have SplinePath, Unmask,
  // IconSheet and Texture; look for them in the headers of related types.
  registry.Add<Clip>("Clip");
  registry.Add<PositionConstraint>("PositionConstraint");
  registry.Add<SplineFollower>("SplineFollower");
  registry.Add<SplinePath>("SplinePath");
  registry.Add<TweenAnimation>("TweenAnimation");

  registry.Add<BoxCollider>("BoxCollider");
  registry.Add<EventTrigger>("EventTrigger");
  registry.Add<Button>("Button");
  registry.Add<Canvas>("Canvas");
  registry.Add<CanvasGroup>("CanvasGroup");
  registry.Add<Dropdown>("Dropdown");
  registry.Add<Image>("Image");
  registry.Add<InputField>("InputField");
  registry.Add<Layout>("Layout");
  registry.Add<Mask>("Mask");
  registry.Add<Unmask>("Unmask");
  registry.Add<Rect>("Rect");
  registry.Add<ScrollList>("ScrollList");
  registry.Add<Slider>("Slider");
  registry.Add<Text>("Text");
  registry.Add<LocalizedText>("LocalizedText");
  registry.Add<IconSheet>("IconSheet");
  registry.Add<ParticleSystem>("ParticleSystem");
  registry.Add<Camera>("Camera");
  registry.Add<ModelRenderer>("ModelRenderer");
  registry.Add<WaterSettings>("WaterSettings");
  registry.Add<Texture>("Texture");
  registry.Add<Material>("Material");
}

}  // namespace cove
