/*
 * Builds small parks from Lua scenes and checks what the presentation components do to their
 * objects as time passes. The fixture registers the components before a test calls StartPark,
 * since the scenes name them. Tests then move time on with Frames and Wait, change objects
 * directly or through a component, and read back scales, rotations, textures and volumes.
 */
#include "engine/audio/audio.h"
#include "engine/draw/model_renderer.h"
#include "engine/motion/animator.h"
#include "engine/widgets/button.h"
#include "presentation/effects/scale_effect.h"
#include "presentation/register.h"
#include "presentation/sound/audio_manager.h"
#include "presentation/sound/audio_player.h"
#include "support/state_test.h"

namespace cove {
namespace {

class Behaviours : public StateTest {
 protected:
  Behaviours() { RegisterPresentation(registry); }
};

TEST_F(Behaviours, AChildKeepsItsSizeOrItsHeadingWhileItsParentChanges) {
  StartPark(R"(object 'Parent' {
    object 'Sized' { scale = 3, IgnoreParentScale { Parent = 'Parent' } },
    object 'Level' { FixedPosition {} } },
    object 'Spinner' { Rotate {} })");
  Frames();
  Named("Parent").SetLocalScale({2, 4, 1});
  Named("Parent").SetRotation(FromEuler({0, 70, 0}));
  // Together with the frame already run this makes 0.9 seconds, in which the spinner's 90 degrees
  // amount to 100 a second.
  Wait(0.9 - frameSeconds);

  // The parent's scale is divided out on each axis: 3 / 2 = 1.5, 3 / 4 = 0.75 and 3 / 1 = 3.
  EXPECT_EQ(Named("Sized").LocalScale(), Vec3(1.5F, 0.75F, 3));
  EXPECT_NEAR(ToEuler(Named("Level").Rotation()).y, 0, 0.01);
  EXPECT_NEAR(ToEuler(Named("Spinner").Rotation()).y, 90, 2);
}

TEST_F(Behaviours, AGroupPopsInOneByOneAndShrinksAway) {
  StartPark("object 'Group' { ScaleEffectGroup { objects = { 'Part' } }, object 'Part' { scale = 2 } }");
  Frames();
  EXPECT_LT(Named("Part").LocalScale().x, 1);
  Wait(1.2);
  EXPECT_EQ(Named("Part").LocalScale(), Vec3(2));

  Named<ScaleEffectGroup>("Group").ScaleDownAllObject();
  Wait(1.2);
  EXPECT_EQ(Named("Part").LocalScale(), Vec3(0));
}

TEST_F(Behaviours, SceneryPreparesItselfAtTheStart) {
  files["data/textures/night.lua"] = "return Texture {}";
  StartPark(R"(
    object 'Camera' { Camera {}, CameraHandler {
      cameraMinX = 0, cameraMaxX = 0, cameraMinY = 0, cameraMaxY = 0, cameraMinZ = 0, cameraMaxZ = 0 } },
    object 'Sign' { LookAtCamera {} },
    object 'Palm' { animate(Clip { seconds = 1 }), DelayAnim { delayTimeMin = 1, delayTimeMax = 2 } },
    object 'Marker' { ModelRenderer {}, DestroyMeshOnStart {} },
    object 'Helpers' { DestroyOnStartGroup { objects = { 'Scaffold' } }, object 'Scaffold' {} },
    object 'Lamp' { ModelRenderer {}, ChangeTexture {}, Button { onClick = action('.', 'SwitchTexture', 'night') } })");
  // The palm's delay is drawn from 1 to 2 seconds, so its animator must still be off at 0.9 and
  // must be on by 2.1, whatever was drawn.
  Wait(0.9);
  // The sign stands at the origin, so the camera's position is also the direction towards it. A
  // dot product above 0.999 allows an error of about two and a half degrees.
  EXPECT_GT(glm::dot(Named("Sign").Forward(), glm::normalize(Named("Camera").Position())), 0.999F);
  EXPECT_EQ(Named("Marker").Get<ModelRenderer>(), nullptr);
  EXPECT_EQ(TheWorld().Find("Scaffold"), nullptr);
  EXPECT_FALSE(Named<Animator>("Palm").IsEnabled());
  Wait(1.2);
  EXPECT_TRUE(Named<Animator>("Palm").IsEnabled());

  Named<Button>("Lamp").Click();
  EXPECT_EQ(&Named<ModelRenderer>("Lamp").MainTexture(), Content::Current().FindAsset<Texture>("night"));
  // The lamp must get the texture for itself alone: a change to the shared material would show on
  // other models too.
  EXPECT_NE(&Material::Shared().MainTexture(), &Named<ModelRenderer>("Lamp").MainTexture());
}

TEST_F(Behaviours, SoundsFadeWithTheirDistanceFromTheMiddleOfTheScreen) {
  files["sounds/test.lua"] =
      "return Sound { id = 'surf', loopBeats = 1, { instrument = { {} }, notes = { { 0, 69, 0.5, 1 } } } }";
  // One unit of the world is ten pixels.
  StartPark(R"(object 'Camera' { Camera { orthographicSize = 64 } }, object 'Audio' { AudioManager {} },
    object 'Source' { AudioPlayer { audioID = 'surf', position = 'ChildObject' }, AdjustVolumeWithCameraDistance {} })");
  auto& source = Named<AudioPlayer>("Source");
  source.Play();

  // Height, volume of a sound played once, and volume of the lasting one. The first is 50 divided
  // by the distance in pixels, at most 1: a height of 20 is 200 pixels and gives 0.25, and 45 is
  // 450 pixels and gives 0.11. At 600 pixels it is cut to 0. The lasting sound follows another
  // curve and is already silent at 45.
  const std::tuple<float, float, float> cases[] = {{0, 1, 1}, {20, 0.25F, 0.5F}, {45, 50.0F / 450, 0}, {60, 0, 0}};
  for (const auto& [height, once, lasting] : cases) {
    source.GetObject().SetPosition({0, height, 10});
    Frames();
    EXPECT_NEAR(AudioManager::Instance->GetVolume(source.Position()), once, 0.001) << height;
    EXPECT_NEAR(source.AudioObject.Volume(), lasting, 0.001) << height;
  }
}

}  // namespace
}  // namespace cove
