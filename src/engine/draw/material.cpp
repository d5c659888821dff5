/*
 * Looks up swatches, shaders and the shared material by name in the content tables, and mixes a
 * vertex's colour from what it read. A swatch's number is its place in the full texture's list,
 * which also indexes a texture's colours and its snow-free bits. Describing a texture has to come
 * before painting with it, since that is what fills those arrays.
 */
#include "engine/draw/material.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/content/content.h"
#include "engine/draw/water_settings.h"

namespace cove {
namespace {

constexpr std::string_view kFullTexture = "data/textures/summer";
constexpr Vec3 kSnowColor{0.93F, 0.95F, 0.99F};
/// How much steeper a face must be to go from snowed under to bare.
constexpr float kSnowEdge = 0.12F;

/// The table that lists every swatch.
const Value* AllSwatches() {
  // A texture that is missing and one that is no table both end in null, since `std::get_if` gives
  // null for a null pointer too.
  const Value* texture = Content::Current().Find(kFullTexture);
  const Table* const* table = std::get_if<const Table*>(texture);
  return table != nullptr ? (*table)->Find("swatches") : nullptr;
}

std::uint8_t RequireSwatch(const Field& place, std::string_view name) {
  const std::optional<std::uint8_t> swatch = FindSwatch(name);
  // Relies on `Fail` not returning, because the next line reads the optional.
  if (!swatch) place.Fail(fmt::format("the swatch \"{}\" is not listed in {}", name, kFullTexture));
  return *swatch;
}

}  // namespace

// Numbers follow the order of the list, so an entry put in the middle renumbers those after it.
// The first entry is 1, as 0 marks a fixed colour in a vertex; the 256th would not fit the byte
// and counts as not found.
std::optional<std::uint8_t> FindSwatch(std::string_view name) {
  const Table* const* swatches = std::get_if<const Table*>(AllSwatches());
  if (swatches == nullptr) return std::nullopt;
  const auto& entries = (*swatches)->fields;
  const auto found = std::ranges::find_if(entries, [name](const auto& entry) { return entry.first == name; });
  const auto number = found - entries.begin() + 1;
  if (found == entries.end() || number > UINT8_MAX) return std::nullopt;
  return static_cast<std::uint8_t>(number);
}

Vec3 Texture::Paint(const MeshVertex& vertex, float upward) const {
  const Vec3 own{vertex.color[0], vertex.color[1], vertex.color[2]};
  if (vertex.swatch == 0) return own / 255.0F;
  const Vec3 factor = own / 128.0F;
  const Vec3 color = _colors[vertex.swatch] * factor;
  if (_snow == 0 || _snowFree[vertex.swatch]) return color;
  // With snow at 0.25, a face stays bare up to an `upward` of 0.75 and is fully covered from 0.87.
  const float cover = glm::smoothstep(1 - _snow, 1 - _snow + kSnowEdge, upward);
  return glm::mix(color, kSnowColor * glm::mix(Vec3{1}, factor, 0.25F), cover);
}

void Texture::Describe(Fields& fields) {
  const auto readSwatches = [this](const Field& field) {
    for (const auto& [name, color] : field.As<std::map<std::string, Color, std::less<>>>()) {
      _colors[RequireSwatch(field, name)] = {color.r, color.g, color.b};
    }
  };
  // The full list goes first, so that the texture's own colours replace those they name and the
  // rest keep theirs.
  if (const Value* all = AllSwatches()) readSwatches(Field(*all, kFullTexture));
  if (const std::optional<Field> own = fields.Take("swatches")) readSwatches(*own);
  if (const std::optional<Field> bare = fields.Take("snowFree")) {
    for (const std::string& name : bare->As<std::vector<std::string>>()) _snowFree.set(RequireSwatch(*bare, name));
  }
  fields("snow", _snow);
  fields("light", _light);
  fields("water", _water);
  fields.Expect(_water.empty() || _water.size() == WaterProperties::kBandCount, "water has four colours");
  fields.Expect(_snow >= 0 && _snow <= 1, "snow goes from 0 to 1");
}

std::optional<Shader> FindShader(std::string_view name) {
  constexpr std::pair<std::string_view, Shader> kShaders[] = {
      {"Lit", Shader::Lit}, {"Unlit", Shader::Unlit}, {"Custom/Water/Depth/DiffuseWater", Shader::Water}};
  for (const auto& [known, shader] : kShaders) {
    if (known == name) return shader;
  }
  return std::nullopt;
}

void Read(const Field& field, Shader& out) {
  const std::optional<Shader> shader = FindShader(field.Text());
  if (!shader) field.Fail("there is no shader \"" + field.Text() + "\"");
  out = *shader;
}

Material& Material::Shared() {
  auto* material = Content::Current().FindAsset<Material>("island");
  if (material == nullptr) throw ContentError(std::string(kFolder) + "island.lua: the shared material is missing");
  return *material;
}

void Material::Describe(Fields& fields) {
  fields("shader", _shader);
  fields.Required("mainTexture", _mainTexture);
}

}  // namespace cove
