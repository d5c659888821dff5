/*
 * Plain data records that list their members by name in Describe. Those derived from Asset stand
 * alone, and the others are values; AssetLevelData nests them, holding LevelObjects that each pair
 * a prefab with its transforms.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/prefab.h"
#include "state/kinds.h"

// Records that content may hold for its own tools. The game reads none of them.
namespace cove {

struct TestScriptableData final : Asset {
  int index = 0;
  std::string title;
  std::vector<int> lstLevel;

  void Describe(Fields& fields) override;
};

struct TransformPrefabs {
  Vec3 position{0};
  Vec3 rotation{0};
  // Starts at 0, not 1, so a transform whose scale is never set has no size.
  Vec3 scale{0};

  void Describe(Fields& fields);
};

/// A template, and the places where it stands.
struct LevelObject {
  Prefab prefab;
  std::vector<TransformPrefabs> lstTransform;

  static LevelObject Create(Prefab prefab) { return {prefab, {}}; }
  static LevelObject CreateInstance() { return {}; }
  void Describe(Fields& fields);
};

struct AssetLevelData final : Asset {
  std::vector<LevelObject> levelObjects;

  void Add(LevelObject levelObject) { levelObjects.push_back(std::move(levelObject)); }
  // The reference sees later additions, but an Add may move the elements, so keep no pointers into
  // the list.
  const std::vector<LevelObject>& GetAllObjects() const { return levelObjects; }
  void Describe(Fields& fields) override { fields("levelObjects", levelObjects); }
};

struct WorldMultiplierData final : Asset {
  std::vector<int> lstMultiplier;

  void Describe(Fields& fields) override { fields("lstMultiplier", lstMultiplier); }
};

struct DummyDataConstruction {
  // The type needs its namespace here because the member of the same name hides it inside the
  // struct.
  cove::ConstructionType ConstructionType{};
  bool isNeedSpawn = false;

  void Describe(Fields& fields);
};

}  // namespace cove
