/*
 * Keeps ready-made objects in named queues and lends them out. Open builds the queues once, Take
 * moves an object from its queue to the top of the scene, and Return brings it back under the
 * inactive shelf. The Member on each pooled object ties these together: it knows the way home, and
 * its `use` is set exactly while the object is lent.
 */
#include "engine/pool/object_pool.h"

#include <algorithm>
#include <optional>
#include <set>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"

namespace cove {

/// Marks an object as a pool's, and stands for its present use.
class ObjectPool::Member final : public Component {
 public:
  struct Use : Tracked {};

  // A handle, because a lent object hangs outside the keeper and may outlive it.
  Handle<ObjectPool> keeper;
  Pool* home = nullptr;
  Vec3 scale{1};
  std::optional<Use> use;
};

void ObjectPool::Describe(Fields& fields) {
  fields("pools", _pools);
  fields("groups", _groups);
}

void ObjectPool::Check(const ContentCheck& check) const {
  std::set<std::string_view> names;
  for (const PoolInfo* info : ImportPool()) {
    // Names must differ across the own pools and the groups, as Open files them in one map, where
    // a second pool of the same name would replace the info of the first.
    check.Expect(names.insert(info->name).second, fmt::format("two pools are named \"{}\"", info->name));
  }
}

std::vector<const PoolInfo*> ObjectPool::ImportPool() const {
  std::vector<const PoolInfo*> infos;
  const auto add = [&infos](const std::vector<PoolInfo>& pools) {
    for (const PoolInfo& info : pools) infos.push_back(&info);
  };
  add(_pools);
  for (const PoolInfoDataList* group : _groups) add(group->PoolInfos);
  return infos;
}

void ObjectPool::Open() {
  // Take may come before OnFirstRun, so whichever is first does the work.
  if (_shelf) return;
  _shelf = &TheWorld().Create("Idle", &GetObject());
  _shelf->SetActive(false);
  for (const PoolInfo* info : ImportPool()) {
    Pool& pool = _byName[info->name];
    pool.info = info;
    for (int i = 0; i < info->size; ++i) pool.idle.emplace_back(&Make(pool));
  }
}

ObjectPool::Member& ObjectPool::Make(Pool& pool) {
  Object& object = Instantiate(pool.info->prefab, _shelf);
  object.SetActive(false);
  auto& member = object.Add<Member>();
  member.keeper = this;
  // Members keep this address, so the entries of `_byName` must stay in place.
  member.home = &pool;
  member.scale = object.LocalScale();
  return member;
}

ObjectPool::Member* ObjectPool::NextOf(Pool& pool) {
  while (!pool.idle.empty()) {
    Member* member = pool.idle.front();
    pool.idle.pop_front();
    if (member != nullptr && !member->IsDoomed()) return member;
  }
  // An extra object is not queued here but joins the queue on its return: with a size of 8, a
  // ninth Take leaves nine to reuse.
  return pool.info->fixed ? nullptr : &Make(pool);
}

Object* ObjectPool::Take(std::string_view pool, Vec3 position, Quat rotation) {
  if (Instance) Instance->Open();
  if (!Instance || !Instance->_byName.contains(pool)) {
    LogError("There is no pool named '{}'.", pool);
    return nullptr;
  }
  Member* member = Instance->NextOf(Instance->_byName.find(pool)->second);
  if (member == nullptr) return nullptr;

  Object& object = member->GetObject();
  // The use and the pose are set before the activation, so that OnEnable already finds both.
  member->use.emplace();
  object.SetParent(nullptr, Keep::LocalPose);
  object.SetLocalPose({position, rotation, member->scale});
  object.SetActive(true);
  return &object;
}

Object* ObjectPool::GetRandomPoolObject(std::string_view name, Vec3 position, Quat rotation) {
  if (!Instance) return nullptr;
  const auto group = std::ranges::find(Instance->_groups, name, &PoolInfoDataList::name);
  if (group == Instance->_groups.end()) return nullptr;

  std::vector<const PoolInfo*> unlocked;
  for (const PoolInfo& info : (*group)->PoolInfos) {
    if (!info.locked) unlocked.push_back(&info);
  }
  return Take(unlocked[Random().Index(unlocked.size())]->name, position, rotation);
}

void ObjectPool::Return(Object& object) {
  auto* member = object.Get<Member>();
  if (member == nullptr) {
    LogError("'{}' belongs to no pool.", object.Path());
    return;
  }
  // A second Return must stop here, or the object would be queued twice and lent to two users at
  // once.
  if (!member->use) return;

  member->use.reset();
  object.SetActive(false);
  if (!member->keeper || member->keeper->IsDoomed()) return;
  object.SetParent(member->keeper->_shelf, Keep::LocalPose);
  member->home->idle.emplace_back(member);
}

Owner ObjectPool::UseOf(const Object& object) {
  const auto* member = object.Get<Member>();
  if (member == nullptr) return &object;
  return member->use ? &*member->use : nullptr;
}

}  // namespace cove
