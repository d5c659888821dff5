#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "park/constructions/stops/additional_construction_manager.h"
#include "state/kinds.h"

namespace cove {

struct ExtraConstructionData final : Asset {
  /// The attraction whose building opens the stall.
  ConstructionType constructionType = ConstructionType::ROLLER_COASTER;
  /// The chance that a guest buys.
  float percentage = 0;
  float delaySecondToGetFood = 0;
  /// The pool of what it sells.
  std::string nameOfFoodPrefab;
  /// The places at the counter.
  std::vector<int> nodeIdDatas;

  void Describe(Fields& fields) override;
};

/// A snack in a guest's hand. It is eaten, and back in its pool, after a random time.
class Food final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;

  float _minSecond = 0;
  float _maxSecond = 0;
};

/// A food stall. It joins the stops when its attraction is built, and sells nothing to a guest who is still eating.
class AbstractFoodConstruction : public AbstractAdditionalConstruction {
 public:
  bool IsAvailable() const { return _isAvailable; }
  void ExecuteLogic(Guest& guest, Callback callback) override;

  void Describe(Fields& fields) override { fields.Required("extraConstructionData", _data); }
  void Check(const ContentCheck& check) const override;

 private:
  void OnCreate() override;
  void OnBuildConstruction(ConstructionType type);
  void GiveFood(const Guest& guest) const;

  const ExtraConstructionData* _data = nullptr;
  bool _isAvailable = false;
};

class FoodConstruction final : public AbstractFoodConstruction {};
class PipeAppleConstruction final : public AbstractFoodConstruction {};

}  // namespace cove
