/*
 * Adds the debug components and the asset records to a registry by name; LevelObject and
 * TransformPrefabs are left out, being described as parts of AssetLevelData.
 */
#include "debug/register.h"

#include "debug/debug_tools.h"
#include "debug/graph_view.h"
#include "debug/spare_records.h"
#include "engine/content/registry.h"

namespace cove {

void RegisterDebug(Registry& registry) {
  registry.Add<test>("test");
  // Names differing only in case are separate entries, as "test" and "Test" show.
  registry.Add<ForTest>("ForTest");
  registry.Add<PropertyHolder>("PropertyHolder");
  registry.Add<Test>("Test");
  registry.Add<ForFastTest>("ForFastTest");
  registry.Add<GraphView>("GraphView");

  registry.Add<TestScriptableData>("TestScriptableData");
  registry.Add<AssetLevelData>("AssetLevelData");
  registry.Add<WorldMultiplierData>("WorldMultiplierData");
}

}  // namespace cove
