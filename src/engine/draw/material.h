#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "engine/draw/mesh.h"

namespace cove {

/// The number, from 1, by which a vertex names a swatch; nothing for a name that the texture "summer" does not list.
std::optional<std::uint8_t> FindSwatch(std::string_view name);

/// What models are painted from: a colour for each swatch, and the weather and light that go with them. The texture
/// "summer" lists all swatches; any other names those that it colours differently.
class Texture final : public Asset {
 public:
  static constexpr std::string_view kFolder = "data/textures/";

  /// The unlit colour of a vertex whose face looks `upward`: the y of its normal.
  Vec3 Paint(const MeshVertex& vertex, float upward) const;
  /// A factor on the light of the whole scene, while this is the shared material's texture.
  Color LightTint() const { return _light; }
  /// Colours that all water takes in place of its own, from the shallows to the deep; or none.
  const std::vector<Color>& WaterColors() const { return _water; }

  void Describe(Fields& fields) override;

 private:
  static constexpr std::size_t kSwatchCount = 256;

  std::array<Vec3, kSwatchCount> _colors{};
  std::bitset<kSwatchCount> _snowFree;
  /// From 0 for none to 1 for snow on every face that looks up at all.
  float _snow = 0;
  Color _light;
  std::vector<Color> _water;
};

enum class Shader { Lit, Unlit, Water };

/// "Lit", "Unlit" or "Custom/Water/Depth/DiffuseWater".
std::optional<Shader> FindShader(std::string_view name);
void Read(const Field& field, Shader& out);

/// A shader and a texture that many renderers share, so that they all change with it.
class Material final : public Asset {
 public:
  static constexpr std::string_view kFolder = "data/materials/";

  /// The material "island", which models have unless they name another.
  static Material& Shared();

  Shader GetShader() const { return _shader; }
  const Texture& MainTexture() const { return *_mainTexture; }
  void SetMainTexture(const Texture& texture) { _mainTexture = &texture; }

  void Describe(Fields& fields) override;

 private:
  Shader _shader = Shader::Lit;
  const Texture* _mainTexture = nullptr;
};

}  // namespace cove
