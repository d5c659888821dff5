#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/table_store.h"
#include "engine/core/service.h"

namespace cove {

class Registry;

/// The text of each content file, by its path below the content folder.
using ContentFiles = std::map<std::string, std::string, std::less<>>;

ContentFiles ReadContentFolder(const std::filesystem::path& folder);

/// Everything the content describes. The Lua runs once, in the constructor, and leaves plain tables behind.
///
/// The files of `prelude/` run first and may declare globals. Every other `.lua` file is a resource named by its path
/// without the ending, except those that only `require` reaches: anything in a folder called `lib`, and the folders
/// below `scenes/`. A file that returns a plain table is a family: its field `x` is the resource "file/x".
class Content : public Service<Content> {
 public:
  using Resources = std::map<std::string, Value, std::less<>>;

  /// `development` is what content sees in the global of that name.
  Content(ContentFiles files, const Registry& registry, bool development);

  const Registry& Classes() const { return _registry; }
  const ContentFiles& Files() const { return _files; }
  const Resources& AllResources() const { return _resources; }
  /// Null when there is no such resource.
  const Value* Find(std::string_view name) const;

  /// The asset of that name below the class's folder; null when there is none, or it is of another class.
  template <std::derived_from<Asset> T>
  T* FindAsset(std::string_view name) {
    return dynamic_cast<T*>(AssetNamed(std::string(T::kFolder).append(name)));
  }
  /// The asset that a table describes, read on the first request.
  Asset& AssetOf(const Field& field);
  /// Those of that class that have been read; after `Check`, all there are.
  template <std::derived_from<Asset> T>
  std::vector<const T*> AssetsOfClass() const {
    std::vector<const T*> found;
    for (const auto& [table, asset] : _assets) {
      if (const T* wanted = dynamic_cast<const T*>(asset.get())) found.push_back(wanted);
    }
    return found;
  }
  /// Every table that was made by the constructor `kind`, nested ones included, in the order of loading.
  std::vector<const Table*> TablesOfKind(std::string_view kind) const;

  /// Reads every asset and builds every scene and template once, without running them, so that no fault is left to be
  /// found during play. Throws `ContentError`.
  void Check();
  /// Has `Check` cover a template that is written inside a field.
  void NoteTemplate(const Table& object);

 private:
  Asset* AssetNamed(std::string_view name);

  const Registry& _registry;
  ContentFiles _files;
  TableStore _tables;
  Resources _resources;
  std::unordered_map<const Table*, std::unique_ptr<Asset>> _assets;
  std::vector<const Table*> _templates;
};

}  // namespace cove
