#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <lua.h>

#include "engine/scene/object.h"

// Values on their way between the game and a script. Lua is built as C++, so its errors unwind like exceptions.
namespace cove {

/// A value that the script has passed, good until the function returns.
class Argument {
 public:
  Argument(lua_State* lua, int index) : _lua(lua), _index(index) {}

  bool IsNil() const { return lua_isnoneornil(_lua, _index); }
  bool IsBool() const { return lua_isboolean(_lua, _index); }
  bool IsInteger() const { return lua_isinteger(_lua, _index) != 0; }
  bool IsNumber() const { return lua_type(_lua, _index) == LUA_TNUMBER; }
  bool IsText() const { return lua_type(_lua, _index) == LUA_TSTRING; }
  bool IsTable() const { return lua_istable(_lua, _index); }

  /// A field of a table; nil when the table itself is left out.
  Argument operator[](const char* name) const;
  /// Calls it as a function, and tells whether the result counts as true.
  bool Holds() const;

  /// Raises the script's error when it is something else. An `Object*` is a target, and so never null.
  template <class T>
  T As() const {
    if constexpr (std::is_same_v<T, Argument>) {
      return *this;
    } else {
      T value{};
      Get(value);
      return value;
    }
  }
  template <class T>
  T Or(T fallback) const {
    return IsNil() ? std::move(fallback) : As<T>();
  }

 private:
  void Get(bool& out) const;
  void Get(int& out) const;
  void Get(float& out) const;
  void Get(double& out) const;
  void Get(std::string& out) const;
  /// `{ x, y, z }`, with or without the names.
  void Get(Vec3& out) const;
  void Get(Object*& out) const;
  /// A list, or one value alone.
  void Get(std::vector<Argument>& out) const;

  lua_State* _lua;
  int _index;
};

/// Makes objects known to Lua; `index` reads their fields.
void DeclareObjectType(lua_State* lua, lua_CFunction index);
/// Null for one that has been destroyed.
Object* ObjectAt(lua_State* lua, int index);

void Push(lua_State* lua, bool value);
void Push(lua_State* lua, int value);
void Push(lua_State* lua, std::size_t value);
void Push(lua_State* lua, double value);
void Push(lua_State* lua, const std::string& value);
void Push(lua_State* lua, Vec2 value);
void Push(lua_State* lua, Vec3 value);
/// The same object is the same Lua value, so it can be compared and be a table's key.
void Push(lua_State* lua, Object* value);

template <class T, class Order>
void Push(lua_State* lua, const std::map<std::string, T, Order>& record);

template <class... Ts>
void Push(lua_State* lua, const std::variant<Ts...>& value) {
  std::visit([lua](const auto& held) { Push(lua, held); }, value);
}
template <class T>
void Push(lua_State* lua, const std::optional<T>& value) {
  value ? Push(lua, *value) : lua_pushnil(lua);
}
template <class T>
void Push(lua_State* lua, const std::vector<T>& list) {
  lua_newtable(lua);
  for (lua_Integer number = 1; const T& item : list) {
    Push(lua, item);
    lua_seti(lua, -2, number++);
  }
}
template <class T, class Order>
void Push(lua_State* lua, const std::map<std::string, T, Order>& record) {
  lua_newtable(lua);
  for (const auto& [name, value] : record) {
    Push(lua, value);
    lua_setfield(lua, -2, name.c_str());
  }
}

}  // namespace cove
