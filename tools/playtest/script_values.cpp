/*
 * Converts values between Lua and C++. An Argument names a stack slot, and its Get overloads check
 * and read it; fields and list items are pushed and left there, so nested Arguments stay valid
 * until the C function returns. Push goes the other way and leaves one value on the stack. Scene
 * objects cross as handles, which a weak registry table finds again by the object's address.
 */
#include "playtest/script_values.h"

#include <utility>

#include <lauxlib.h>

#include "playtest/targets.h"

namespace cove {

namespace {

constexpr const char* kObjectType = "object";
constexpr const char* kKnownObjects = "known objects";

int DescribeObject(lua_State* lua) {
  const Object* object = ObjectAt(lua, 1);
  Push(lua, object != nullptr ? object->Path() : std::string("(destroyed)"));
  return 1;
}

}  // namespace

Argument Argument::operator[](const char* name) const {
  // A field of a missing table is nil too, so `Or` gives its fallback without a check by the
  // caller.
  if (IsNil()) return *this;
  luaL_checktype(_lua, _index, LUA_TTABLE);
  luaL_checkstack(_lua, LUA_MINSTACK, nullptr);
  lua_getfield(_lua, _index, name);
  return {_lua, lua_gettop(_lua)};
}

bool Argument::Holds() const {
  lua_pushvalue(_lua, _index);
  lua_call(_lua, 0, 1);
  const bool holds = lua_toboolean(_lua, -1) != 0;
  lua_pop(_lua, 1);
  return holds;
}

// Lua's own rule: everything but nil and false is true, 0 included.
void Argument::Get(bool& out) const { out = lua_toboolean(_lua, _index) != 0; }
void Argument::Get(float& out) const { out = static_cast<float>(As<double>()); }
void Argument::Get(double& out) const { out = luaL_checknumber(_lua, _index); }

void Argument::Get(int& out) const {
  const lua_Integer number = luaL_checkinteger(_lua, _index);
  // luaL_checkinteger takes 3.0 and refuses 3.5; it also takes 3000000000, which is refused here.
  luaL_argcheck(_lua, std::in_range<int>(number), _index, "does not fit 32 bits");
  out = static_cast<int>(number);
}

void Argument::Get(std::string& out) const {
  std::size_t length = 0;
  // A number is accepted as well, and Lua turns it into text in its stack slot, so later checks of
  // its type see a string.
  const char* text = luaL_checklstring(_lua, _index, &length);
  out.assign(text, length);
}

void Argument::Get(Vec3& out) const {
  const auto items = As<std::vector<Argument>>();
  if (items.size() == 3) {
    out = {items[0].As<float>(), items[1].As<float>(), items[2].As<float>()};
  } else {
    // {x = 1, z = 2} has length 0 and is read here as (1, 0, 2). x and z are required, so {1, 2}
    // raises an error.
    out = {(*this)["x"].As<float>(), (*this)["y"].Or(0.0F), (*this)["z"].As<float>()};
  }
}

void Argument::Get(Object*& out) const {
  out = IsText() ? FindTarget(As<std::string>()) : ObjectAt(_lua, _index);
  if (out != nullptr) return;
  throw std::runtime_error(IsText() ? fmt::format("there is no object \"{}\"", As<std::string>())
                                    : "the object has been destroyed");
}

void Argument::Get(std::vector<Argument>& out) const {
  // Nil counts as one value, so a missing argument gives a list of one nil.
  if (!IsTable()) return out.push_back(*this);
  for (lua_Integer number = 1; number <= luaL_len(_lua, _index); ++number) {
    luaL_checkstack(_lua, LUA_MINSTACK, nullptr);
    lua_geti(_lua, _index, number);
    out.emplace_back(_lua, lua_gettop(_lua));
  }
}

void DeclareObjectType(lua_State* lua, lua_CFunction index) {
  const luaL_Reg operations[] = {{"__index", index}, {"__tostring", DescribeObject}, {nullptr, nullptr}};
  luaL_newmetatable(lua, kObjectType);
  luaL_setfuncs(lua, operations, 0);

  luaL_getsubtable(lua, LUA_REGISTRYINDEX, kKnownObjects);
  // Weak values let Lua collect an object's value once the script no longer holds it.
  Push(lua, std::map<std::string, std::string>{{"__mode", "v"}});
  lua_setmetatable(lua, -2);
  lua_pop(lua, 2);
}

Object* ObjectAt(lua_State* lua, int index) {
  return static_cast<Handle<Object>*>(luaL_checkudata(lua, index, kObjectType))->Get();
}

void Push(lua_State* lua, bool value) { lua_pushboolean(lua, value ? 1 : 0); }
void Push(lua_State* lua, int value) { lua_pushinteger(lua, value); }
void Push(lua_State* lua, std::size_t value) { lua_pushinteger(lua, static_cast<lua_Integer>(value)); }
void Push(lua_State* lua, double value) { lua_pushnumber(lua, value); }
void Push(lua_State* lua, const std::string& value) { lua_pushlstring(lua, value.data(), value.size()); }
void Push(lua_State* lua, Vec2 value) { Push(lua, std::map<std::string, double>{{"x", value.x}, {"y", value.y}}); }

void Push(lua_State* lua, Vec3 value) {
  Push(lua, std::map<std::string, double>{{"x", value.x}, {"y", value.y}, {"z", value.z}});
}

void Push(lua_State* lua, Object* value) {
  if (value == nullptr) return lua_pushnil(lua);
  lua_getfield(lua, LUA_REGISTRYINDEX, kKnownObjects);
  // A new object can get the address of a destroyed one. The old handle then gives null, not
  // `value`, and a fresh one takes its place.
  if (lua_rawgetp(lua, -1, value) == LUA_TNIL || ObjectAt(lua, -1) != value) {
    lua_pop(lua, 1);
    std::construct_at(static_cast<Handle<Object>*>(lua_newuserdatauv(lua, sizeof(Handle<Object>), 0)), value);
    luaL_setmetatable(lua, kObjectType);
    lua_pushvalue(lua, -1);
    lua_rawsetp(lua, -3, value);
  }
  lua_remove(lua, -2);
}

}  // namespace cove
