/*
 * Fits textures, scenery and water to the scene as it loads. The island number from
 * `GameDataManager` selects the textures of shared materials and decides which scenery stays
 * active, so it must be set before these components are created. Water takes its look from a
 * settings object found by tag.
 */
#include "presentation/look/textures.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/draw/model_renderer.h"
#include "engine/draw/water_settings.h"
#include "engine/scene/action_list.h"
#include "engine/scene/world.h"
#include "state/game_data_manager.h"

namespace cove {

void TextureElement::Describe(Fields& fields) {
  fields.Required("IslandLevel", IslandLevel);
  fields.Required("Texture2D", Texture2D);
}

void TextureDataAsset::Describe(Fields& fields) {
  fields.Required("Material", Material);
  fields.Required("TextureElements", TextureElements);
}

void TextureManager::OnCreate() {
  for (const TextureDataAsset* asset : _textureDataAssets) {
    for (const TextureElement& element : asset->TextureElements) {
      // The material is shared, so everything that wears it changes. If no element matches, it
      // keeps the texture it has; if several do, the last one wins.
      if (element.IslandLevel == GameDataManager::currentAmountIsland)
        asset->Material->SetMainTexture(*element.Texture2D);
    }
  }
}

void IslandScenery::OnCreate() {
  const int island = GameDataManager::currentAmountIsland;
  // Scenery listed for islands 1 and 3 is switched off on island 2, and scenery with an empty list
  // on every island.
  if (std::ranges::find(_islands, island) == _islands.end()) GetObject().SetActive(false);
}

void ChangeTexture::Offer(Operations& operations) {
  operations.With<const Texture*>("SwitchTexture", [this](const Texture* texture) { SwitchTexture(*texture); });
}

void ChangeTexture::SwitchTexture(const Texture& texture) const {
  if (auto* renderer = Get<ModelRenderer>()) renderer->SetMainTexture(texture);
}

void SwitchMaterialRuntime::Describe(Fields& fields) {
  fields("shader", _shader);
  fields.Required("waterSetter", _waterSetter);
}

void SwitchMaterialRuntime::OnFirstRun() {
  const Object* setter = TheWorld().FindTagged(_waterSetter == WaterSetter::Lake ? "LakeSetter" : "OceanSetter");
  auto* settings = setter != nullptr ? setter->Get<WaterSettings>() : nullptr;
  auto* renderer = GetObject().GetInChildren<ModelRenderer>();
  // A missing tagged object, missing settings and a missing model all end here, with the object
  // left as it was.
  if (settings == nullptr || renderer == nullptr) {
    LogError("\"{}\" lacks a model, or the scene its water settings.", GetObject().Path());
    return;
  }
  renderer->SetShader(_shader);
  settings->Register(*renderer);
}

}  // namespace cove
