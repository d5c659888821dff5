#include "engine/audio/audio.h"
#include "engine/core/message_bus.h"
#include "engine/core/routine.h"
#include "engine/machine/store.h"
#include "engine/motion/tween.h"
#include "engine/scene/world.h"
#include "park/graph/waypoint_graph.h"
#include "playtest/functions.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "state/game_data_manager.h"
#include "state/kinds.h"

namespace cove {

namespace {

void DefineStore(Script& script) {
  script.Define("store.get", [](const std::string& key) {
    const StoredValue* value = TheStore().Find(key);
    // Copies the value before control goes back to Lua; an unknown key gives nil.
    return value != nullptr ? std::optional(*value) : std::nullopt;
  });
  script.Define("store.set", [](const std::string& key, Argument value) {
    // Numbers must be whole: 2.5 raises an error and is not stored as text. A boolean or nil
    // raises one too.
    value.IsNumber() ? TheStore().SetInt(key, value.As<int>()) : TheStore().SetString(key, value.As<std::string>());
  });
  script.Define("store.all", [] { return TheStore().All(); });
}

void DefineDevice(Script& script, Session& session) {
  script.Define("set_online", [&](bool online) { session.GetDevice().isOnline = online; });
  script.Define("set_disk_full", [&](bool full) { session.GetSave().isFull = full; });
  script.Define("set_date_header", [&](Argument text) {
    // The parameter is an Argument and not a string so that the script can pass nil, which removes
    // the answer.
    session.GetHttp().answer = text.IsNil() ? std::nullopt : std::optional(text.As<std::string>());
  });
  script.Define("frame_rate_cap", [&] { return session.GetDevice().frameRateCap; });
  script.Define("opened_addresses", [&] { return session.GetDevice().openedAddresses; });
  script.Define("has_quit", [&] { return session.GetDevice().hasQuit; });
}

std::any PayloadFrom(Argument value) {
  if (value.IsNil()) return {};
  if (value.IsBool()) return value.As<bool>();
  // Comes before the number test, which integers pass as well: 5 is sent as an int, 5.0 as a
  // float. std::any_cast needs exactly that type at the receiver.
  if (value.IsInteger()) return value.As<int>();
  if (value.IsNumber()) return value.As<float>();
  if (value.IsTable()) return value.As<Vec3>();
  // Text that names a ConstructionType is sent as that value and other text as a string; a scene
  // object raises an error.
  if (const auto type = ValueNamed<ConstructionType>(value.As<std::string>())) return *type;
  return value.As<std::string>();
}

}  // namespace

void DefineStateFunctions(Script& script, Session& session) {
  DefineStore(script);
  DefineDevice(script, session);

  script.Define("money", [] { return GameDataManager::totalMoney.Get(); });
  script.Define("gold", [] { return GameDataManager::totalGold.Get(); });
  script.Define("set_money", [](double money) { GameDataManager::totalMoney = money; });
  script.Define("set_gold", [](int gold) { GameDataManager::totalGold = gold; });

  script.Define("send",
                [](const std::string& name, Argument payload) { Bus().Send(Message{name, PayloadFrom(payload)}); });
  script.Define("sent", [](const std::string& name) { return Bus().SentCount(name); });
  script.Define("played", [](const std::string& sound) { return Audio().PlayCount(sound); });
  script.Define("errors", [&] { return session.Errors(); });
  script.Define("log", [&] { return session.PlayersLog(); });
  script.Define("longest_path_wait", [] {
    double longest = 0;
    // With no graph in the scene the result stays 0.
    for (const WaypointGraph* graph : FindAllByType<WaypointGraph>()) longest = std::max(longest, graph->LongestWait());
    return longest;
  });
  script.Define("counts", [] {
    return std::map<std::string, std::size_t>{{"objects", TheWorld().ObjectCount()},
                                              {"listeners", Bus().ListenerCount()},
                                              {"routines", Scheduler::Current().RunningCount()},
                                              {"tweens", Tweener::Current().Count()}};
  });
}

}  // namespace cove
