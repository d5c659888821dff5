#pragma once

#include <vector>

#include "engine/draw/material.h"
#include "engine/scene/component.h"

namespace cove {

struct TextureElement {
  /// Counted from 1.
  int IslandLevel = 0;
  const Texture* Texture2D = nullptr;

  void Describe(Fields& fields);
};

/// The textures that a shared material wears on the islands.
struct TextureDataAsset final : Asset {
  cove::Material* Material = nullptr;
  std::vector<TextureElement> TextureElements;

  void Describe(Fields& fields) override;
};

/// Dresses the shared materials for the present island.
class TextureManager final : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("textureDataAssets", _textureDataAssets); }

 private:
  void OnCreate() override;

  std::vector<const TextureDataAsset*> _textureDataAssets;
};

/// Switches its object off unless the present island is one of its own, so that each island can have its own scenery.
class IslandScenery final : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("islands", _islands); }

 private:
  void OnCreate() override;

  /// Counted from 1.
  std::vector<int> _islands;
};

/// Notes which textures belong to an object.
class TextureData final : public Component {
 public:
  const TextureDataAsset* TextureElement() const { return _textureElement; }

  void Describe(Fields& fields) override { fields("textureElement", _textureElement); }

 private:
  const TextureDataAsset* _textureElement = nullptr;
};

/// Lets an event give one object a texture of its own.
class ChangeTexture final : public Component {
 public:
  void SwitchTexture(const Texture& texture) const;

  void Offer(Operations& operations) override;
};

enum class WaterSetter { Ocean, Lake };

/// Turns its object into water, which looks as the scene's settings for the ocean or the lake say.
class SwitchMaterialRuntime final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnFirstRun() override;

  Shader _shader = Shader::Water;
  WaterSetter _waterSetter = WaterSetter::Ocean;
};

}  // namespace cove
