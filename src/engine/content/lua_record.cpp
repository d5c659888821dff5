#include "engine/content/lua_record.h"

#include <optional>

#include <fmt/format.h>
#include <lua.hpp>

namespace cove {
namespace {

constexpr int kKind = lua_upvalueindex(1);
constexpr int kName = lua_upvalueindex(2);
constexpr int kFarthestCaller = 12;

bool IsShared(std::string_view file) {
  return file.starts_with("prelude/") || file.starts_with("lib/") || file.find("/lib/") != std::string_view::npos;
}

/// The nearest caller outside the shared functions, else the nearest of all that are in a file.
std::optional<lua_Debug> CallToBlame(lua_State* lua) {
  std::optional<lua_Debug> nearest;
  lua_Debug call;
  for (int level = 1; level <= kFarthestCaller && lua_getstack(lua, level, &call) != 0; ++level) {
    lua_getinfo(lua, "S", &call);
    if (call.source[0] != '@') continue;
    if (!IsShared({call.source + 1, call.srclen - 1})) return call;
    if (!nearest) nearest = call;
    if (std::string_view(call.what) == "main") break;
  }
  return nearest;
}

/// Written in Lua, it would make `return Model { ... }` a tail call, which drops the caller's file and line.
int TagRecord(lua_State* lua) {
  if (!lua_istable(lua, 1)) return luaL_error(lua, "%s takes a table", lua_tostring(lua, kKind));
  lua_settop(lua, 1);
  lua_pushvalue(lua, kKind);
  lua_setfield(lua, 1, kKindField);
  if (std::optional<lua_Debug> call = CallToBlame(lua)) {
    lua_getinfo(lua, "l", &*call);
    fmt::memory_buffer where;
    fmt::format_to(fmt::appender(where), "{}:{}", call->source + 1, call->currentline);
    lua_pushlstring(lua, where.data(), where.size());
    lua_setfield(lua, 1, kWhereField);
  }
  if (!lua_isnil(lua, kName)) {
    lua_pushvalue(lua, kName);
    lua_setfield(lua, 1, "name");
  }
  return 1;
}

}  // namespace

int MakeRecordConstructor(lua_State* lua) {
  luaL_checkstring(lua, 1);
  lua_settop(lua, 2);
  lua_pushcclosure(lua, TagRecord, 2);
  return 1;
}

}  // namespace cove
