/*
 * Enters the presentation types in the content registry, each under a string name. The names are
 * written out separately from the types, so renaming a class does not change the name it is
 * registered under.
 */
#include "presentation/register.h"

#include "engine/content/registry.h"
#include "presentation/bubbles/bubble_text.h"
#include "presentation/bubbles/bubble_text_manager.h"
#include "presentation/bubbles/emotion_manager.h"
#include "presentation/bubbles/speakers.h"
#include "presentation/camera_handler.h"
#include "presentation/cooldown_ui.h"
#include "presentation/effects/effect_manager.h"
#include "presentation/effects/position_constrain.h"
#include "presentation/effects/scale_effect.h"
#include "presentation/effects/small_behaviours.h"
#include "presentation/look/sprite_manager.h"
#include "presentation/look/textures.h"
#include "presentation/money_effect.h"
#include "presentation/sound/audio_manager.h"
#include "presentation/sound/audio_player.h"

namespace cove {

// The order follows the folders: general components first, then effects, bubbles, sound and look.
// A new type needs both its header above and a line here.
void RegisterPresentation(Registry& registry) {
  registry.Add<CameraHandler>("CameraHandler");
  registry.Add<CooldownUI>("CooldownUI");
  registry.Add<MoneyEffect>("MoneyEffect");

  registry.Add<EffectManager>("EffectManager");
  registry.Add<LevelUpFx>("LevelUpFx");
  // `ScaleEffectGroup` also adds this one from code, to each of its objects that lacks it.
  registry.Add<ScaleEffect>("ScaleEffect");
  registry.Add<ScaleEffectGroup>("ScaleEffectGroup");
  registry.Add<ShakeAnim>("ShakeAnim");
  registry.Add<DelayAnim>("DelayAnim");
  registry.Add<IgnoreParentScale>("IgnoreParentScale");
  registry.Add<FixedPosition>("FixedPosition");
  registry.Add<Rotate>("Rotate");
  registry.Add<LookAtCamera>("LookAtCamera");
  registry.Add<DestroyMeshOnStart>("DestroyMeshOnStart");
  registry.Add<DestroyOnStartGroup>("DestroyOnStartGroup");
  registry.Add<SnowFx>("SnowFx");
  registry.Add<ReturnPoolAfterSecond>("ReturnPoolAfterSecond");
  // It works through the engine's `PositionConstraint`, which has to be on the same object and is
  // not registered here.
  registry.Add<PositionConstrain>("PositionConstrain");

  registry.Add<BubbleText>("BubbleText");
  registry.Add<BubbleTextManager>("BubbleTextManager");
  registry.Add<BubbleTextBuildNewGame>("BubbleTextBuildNewGame");
  registry.Add<BubbleTextContent>("BubbleTextContent");
  registry.Add<TriggerBubbleText>("TriggerBubbleText");
  registry.Add<BubbleTextChickenman>("BubbleTextChickenman");
  registry.Add<BubbleTextFishStore>("BubbleTextFishStore");
  registry.Add<EmotionData>("EmotionData");
  registry.Add<EmotionManager>("EmotionManager");
  registry.Add<EmotionCanvas>("EmotionCanvas");

  registry.Add<AudioManager>("AudioManager");
  registry.Add<AudioPlayer>("AudioPlayer");
  // It looks up an `AudioPlayer` on its own object, so the two are used together.
  registry.Add<AdjustVolumeWithCameraDistance>("AdjustVolumeWithCameraDistance");

  registry.Add<SpriteManager>("SpriteManager");
  // This is an asset, not a component: `TextureManager` and `TextureData` refer to it. Its
  // `TextureElement` entries are plain parts of it and have no name of their own.
  registry.Add<TextureDataAsset>("TextureDataAsset");
  registry.Add<TextureManager>("TextureManager");
  registry.Add<IslandScenery>("IslandScenery");
  registry.Add<TextureData>("TextureData");
  registry.Add<ChangeTexture>("ChangeTexture");
  registry.Add<SwitchMaterialRuntime>("SwitchMaterialRuntime");
}

}  // namespace cove
