#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "engine/core/string_map.h"
#include "engine/pool/pool_info.h"
#include "engine/scene/component.h"

namespace cove {

/// The scene's named pools of reusable objects. An object gets its creation hooks on its first use, and its enable and
/// disable hooks on every use.
class ObjectPool final : public Component {
 public:
  static inline Handle<ObjectPool> Instance;

  /// An active object at the top of the scene, at its template's scale. Null when a fixed pool is used up, and when
  /// there is no such pool, which is logged.
  static Object* Take(std::string_view pool, Vec3 position, Quat rotation = kNoRotation);
  /// The same from a random unlocked pool of the group; null when there is no such group.
  static Object* GetRandomPoolObject(std::string_view name, Vec3 position, Quat rotation = kNoRotation);
  /// Hides the object and takes it from its parent. One that is back already stays so; one from no pool is logged.
  static void Return(Object& object);

  /// An owner that lives until the object is next returned, so that nothing meant for this use can reach a later one:
  ///
  ///   After(ObjectPool::UseOf(spark), Seconds(2), [&spark] { ObjectPool::Return(spark); });
  ///
  /// It is dead for an object that lies in its pool, and is the object itself for one from no pool.
  static Owner UseOf(const Object& object);

  void Describe(Fields& fields) override;
  void Check(const ContentCheck& check) const override;

 private:
  class Member;
  struct Pool {
    const PoolInfo* info = nullptr;
    /// The one that has rested longest is used first.
    std::deque<Handle<Member>> idle;
  };

  void OnCreate() override { Instance = this; }
  void OnFirstRun() override { Open(); }

  void Open();
  /// The own pools, followed by those of every group.
  std::vector<const PoolInfo*> ImportPool() const;
  Member& Make(Pool& pool);
  Member* NextOf(Pool& pool);

  std::vector<PoolInfo> _pools;
  std::vector<const PoolInfoDataList*> _groups;
  StringMap<Pool> _byName;
  /// The inactive parent of all idle objects.
  Handle<Object> _shelf;
};

}  // namespace cove
