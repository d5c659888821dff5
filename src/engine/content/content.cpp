/*
 * Reads the content folder into memory, runs its Lua, and hands out the resulting tables by name,
 * by kind or as assets. An asset is made at the first request and kept under its table's address,
 * so different names for one table lead to one object. Fields that refer to assets arrive through
 * `detail::ReadAsset`, which needs a current `Content`.
 */
#include "engine/content/content.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/content/lua_stage.h"
#include "engine/content/registry.h"
#include "engine/scene/object_builder.h"

namespace cove {

ContentFiles ReadContentFolder(const std::filesystem::path& folder) {
  ContentFiles files;
  try {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      if (!entry.is_regular_file()) continue;
      const std::ifstream file(entry.path(), std::ios::binary);
      if (!file) throw ContentError(entry.path().string() + ": the file cannot be read");
      std::ostringstream text;
      text << file.rdbuf();
      // The relative path with forward slashes gives a file the same key on every platform.
      files.emplace(entry.path().lexically_relative(folder).generic_string(), std::move(text).str());
    }
  } catch (const std::filesystem::filesystem_error& error) {
    throw ContentError(
        fmt::format("{}: the content folder cannot be read: {}", folder.string(), error.code().message()));
  }
  return files;
}

// Members are initialised in the order of their declaration, so `_resources` must stay declared
// below `_files` and `_tables`, which the Lua stage uses.
Content::Content(ContentFiles files, const Registry& registry, bool development)
    : _registry(registry),
      _files(std::move(files)),
      _resources(RunLuaStage(_files, registry.Names(), development, _tables)) {}

const Value* Content::Find(std::string_view name) const {
  const auto found = _resources.find(name);
  return found != _resources.end() ? &found->second : nullptr;
}

Asset* Content::AssetNamed(std::string_view name) {
  const Value* value = Find(name);
  if (value == nullptr) return nullptr;
  const Field field(*value, {});
  return _registry.IsAssetClass(field.Kind()) ? &AssetOf(field) : nullptr;
}

Asset& Content::AssetOf(const Field& field) {
  if (!_registry.IsAssetClass(field.Kind())) field.FailExpecting("an asset or its name");
  // Reading an asset may add others to the map while this reference is held; an `unordered_map`
  // keeps references valid when it grows.
  std::unique_ptr<Asset>& asset = _assets[&field.AsTable()];
  if (asset == nullptr) {
    // Stored before it is read, so assets that refer to each other find the entry instead of
    // recursing without end.
    asset = _registry.MakeAsset(field.Kind());
    // An asset is shared, so it is read apart from the scene that first names it.
    Read(Field(field.Raw(), {}), *asset);
  }
  return *asset;
}

std::vector<const Table*> Content::TablesOfKind(std::string_view kind) const {
  const auto found = _tables.records.find(kind);
  return found != _tables.records.end() ? found->second : std::vector<const Table*>{};
}

void Content::NoteTemplate(const Table& object) {
  // Keeping each template once lets the growing loop in `Check` end even when templates lead back
  // to each other.
  if (std::ranges::find(_templates, &object) == _templates.end()) _templates.push_back(&object);
}

void Content::Check() {
  for (const auto& [name, value] : _resources) {
    const Field field(value, {});
    if (_registry.IsAssetClass(field.Kind())) {
      AssetOf(field);
    } else if (field.Kind() == "object") {
      NoteTemplate(field.AsTable());
    } else if (field.Kind() == ObjectBuilder::kSceneKind) {
      ObjectBuilder::Check(field.AsTable());
    }
  }
  // Checking one template may bring up further ones.
  for (std::size_t i = 0; i < _templates.size(); ++i) ObjectBuilder::Check(*_templates[i]);
}

Asset& detail::ReadAsset(const Field& field, std::string_view folder) {
  Content& content = Content::Current();
  if (!field.IsText()) return content.AssetOf(field);
  const std::string name = std::string(folder) + field.Text();
  const Value* value = content.Find(name);
  if (value == nullptr) field.Fail(fmt::format("there is no \"{}\"", name));
  // With the naming field as parent, a resource that is no asset is reported along with the place
  // that named it.
  return content.AssetOf(Field(*value, name, &field));
}

}  // namespace cove
