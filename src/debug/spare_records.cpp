/*
 * Binds the records' members to field names, nested ones included: AssetLevelData describes its
 * LevelObjects, whose Describe leads on to the prefab and the list of TransformPrefabs.
 */
#include "debug/spare_records.h"

namespace cove {

void TestScriptableData::Describe(Fields& fields) {
  fields("index", index);
  fields("title", title);
  fields("lstLevel", lstLevel);
}

void TransformPrefabs::Describe(Fields& fields) {
  fields("position", position);
  fields("rotation", rotation);
  fields("scale", scale);
}

void LevelObject::Describe(Fields& fields) {
  fields("prefab", prefab);
  fields("lstTransform", lstTransform);
}

void DummyDataConstruction::Describe(Fields& fields) {
  fields("ConstructionType", ConstructionType);
  fields("isNeedSpawn", isNeedSpawn);
}

}  // namespace cove
