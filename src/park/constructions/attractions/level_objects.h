#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "state/data/sub_object.h"
#include "state/kinds.h"

// Components that show objects of the park as constructions are built and raised.
namespace cove {

/// Shows the objects that belong to a construction's ticket-price levels, with fireworks for each new one.
class ConstructionUpgrade final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnLevelReached(int level);

  ConstructionType _constructionType = ConstructionType::CAR_PARK;
  std::vector<SubObject> _subObjects;
};

/// Notes the level that its object belongs to.
struct SubConstructionUpgrade final : Component {
  int Level = 0;

  void Describe(Fields& fields) override { fields("level", Level); }
};

/// Switches on the wheel's and the coaster's object when their own build requests are sent.
class ConstructionManager final : public Component {
 public:
  static inline Handle<ConstructionManager> instance;

  void InitConstructiton() {}

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override { instance = this; }
  void OnFirstRun() override;
  void ShowOn(UpgradeType request, Handle<Object> game);

  Handle<Object> _gameFerrisWheel;
  Handle<Object> _gameRollerCoaster;
};

class UpgradeListManager final : public Component {
 public:
  /// Switches on the first that many objects, if there are as many.
  void TurnOnObject(int UpNum) const;

  void Describe(Fields& fields) override { fields("ListObject", _listObject); }

 private:
  std::vector<Handle<Object>> _listObject;
};

/// A sign in the park that the build tab shows while the construction can be bought.
class NotificationConstruction final : public Component {
 public:
  ConstructionType constructionType = ConstructionType::CAR_PARK;
  /// The child "GroupObj", from the first frame on.
  Handle<Object> groupObj;

  void Describe(Fields& fields) override { fields("constructionType", constructionType); }

 private:
  void OnFirstRun() override { groupObj = GetObject().Find("GroupObj"); }
};

}  // namespace cove
