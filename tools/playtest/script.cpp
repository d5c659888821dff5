/*
 * Runs a Lua file that can call C++ functions. The constructor opens the state, Publish and
 * PublishField store closures as globals or in a registry table of getters, and Run loads and
 * calls the script. Reading an object's field comes back through ReadObjectField, which finds the
 * getter by name and calls it with the object.
 */
#include "playtest/script.h"

#include <lauxlib.h>
#include <lualib.h>

namespace cove {

namespace {

constexpr const char* kGetters = "object getters";

int AddTraceback(lua_State* lua) {
  // Level 1 starts the trace at the function that raised the error and leaves out this handler.
  luaL_traceback(lua, lua, luaL_tolstring(lua, 1, nullptr), 1);
  return 1;
}

/// A destroyed object has no field but `visible`, which is false.
int ReadObjectField(lua_State* lua) {
  const char* name = luaL_checkstring(lua, 2);
  if (ObjectAt(lua, 1) == nullptr) {
    std::string_view(name) == "visible" ? lua_pushboolean(lua, 0) : lua_pushnil(lua);
    return 1;
  }
  lua_getfield(lua, LUA_REGISTRYINDEX, kGetters);
  if (lua_getfield(lua, -1, name) == LUA_TNIL) return 1;
  lua_pushvalue(lua, 1);
  lua_call(lua, 1, 1);
  return 1;
}

}  // namespace

Script::Script() : _lua(luaL_newstate(), lua_close) {
  luaL_openlibs(_lua.get());
  DeclareObjectType(_lua.get(), ReadObjectField);
}

void Script::Run(const std::filesystem::path& file, const std::vector<std::string>& arguments) {
  lua_State* lua = _lua.get();
  Push(lua, arguments);
  Push(lua, file.string());
  lua_seti(lua, -2, 0);
  lua_setglobal(lua, "arg");

  lua_getglobal(lua, "package");
  const std::string folder = std::filesystem::absolute(file).parent_path().string();
  Push(lua, fmt::format("{0}/?.lua;{0}/?/init.lua", folder));
  lua_setfield(lua, -2, "path");
  // Empties the stack so that the handler pushed next sits at index 1, the position given to
  // lua_pcall.
  lua_settop(lua, 0);

  lua_pushcfunction(lua, AddTraceback);
  if (luaL_loadfile(lua, file.c_str()) != LUA_OK) throw std::runtime_error(lua_tostring(lua, -1));
  for (const std::string& argument : arguments) Push(lua, argument);
  if (lua_pcall(lua, static_cast<int>(arguments.size()), 0, 1) != LUA_OK) {
    throw std::runtime_error(luaL_tolstring(lua, -1, nullptr));
  }
}

void Script::PushBody(Body body) {
  // Lua keeps the bare address, so the bodies live in a list, whose elements do not move, declared
  // before the state and so destroyed after it.
  lua_pushlightuserdata(_lua.get(), &_bodies.emplace_back(std::move(body)));
  const lua_CFunction run = [](lua_State* lua) {
    try {
      return (*static_cast<Body*>(lua_touserdata(lua, lua_upvalueindex(1))))(lua);
    } catch (const std::exception& error) {
      // The "%s" keeps a percent sign in the message from being read as a format.
      return luaL_error(lua, "%s", error.what());
    }
  };
  lua_pushcclosure(_lua.get(), run, 1);
}

void Script::Publish(std::string_view name, Body body) {
  lua_State* lua = _lua.get();
  lua_pushglobaltable(lua);
  if (const std::size_t dot = name.find('.'); dot != std::string_view::npos) {
    // "store.get" becomes the field `get` of the global table `store`, which is created here if it
    // is missing.
    luaL_getsubtable(lua, -1, std::string(name.substr(0, dot)).c_str());
    name.remove_prefix(dot + 1);
  }
  PushBody(std::move(body));
  lua_setfield(lua, -2, std::string(name).c_str());
  lua_settop(lua, 0);
}

void Script::PublishField(const char* name, Body body) {
  luaL_getsubtable(_lua.get(), LUA_REGISTRYINDEX, kGetters);
  PushBody(std::move(body));
  lua_setfield(_lua.get(), -2, name);
  lua_settop(_lua.get(), 0);
}

}  // namespace cove
