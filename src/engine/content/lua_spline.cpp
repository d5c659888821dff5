/*
 * Builds a spline inside a Lua userdata and hands content its length and a closure that samples
 * it. The closure holds the userdata as its upvalue, so the spline lives until Lua collects the
 * function, and then `__gc` runs its destructor.
 */
#include "engine/content/lua_spline.h"

#include <memory>

#include <lua.hpp>

#include "engine/motion/spline.h"

namespace cove {
namespace {

constexpr int kNumbersPerPoint = 4;

Spline* SplineAt(lua_State* lua, int index) { return static_cast<Spline*>(lua_touserdata(lua, index)); }

int DestroySpline(lua_State* lua) {
  std::destroy_at(SplineAt(lua, 1));
  return 0;
}

int FrameAtDistance(lua_State* lua) {
  const auto distance = static_cast<float>(luaL_checknumber(lua, 1));
  const SplineFrame frame = SplineAt(lua, lua_upvalueindex(1))->AtDistance(distance);
  for (const Vec3& vector : {frame.position, frame.forward, frame.up, ToEuler(frame.Rotation())}) {
    for (const float number : {vector.x, vector.y, vector.z}) lua_pushnumber(lua, number);
  }
  // Called with a distance alone, the stack holds 1 + 12 values, so 12 are returned.
  return lua_gettop(lua) - 1;
}

std::vector<SplinePoint> PointsAt(lua_State* lua, int index) {
  lua_Integer taken = 0;
  const auto next = [&] {
    lua_rawgeti(lua, index, ++taken);
    const auto number = static_cast<float>(lua_tonumber(lua, -1));
    lua_pop(lua, 1);
    return number;
  };
  // Ten numbers make two points, and the last two are left out.
  std::vector<SplinePoint> points(lua_rawlen(lua, index) / kNumbersPerPoint);
  // Braces evaluate from left to right, which keeps x, y, z and roll in the list's order; a call's
  // parentheses would not promise that.
  for (SplinePoint& point : points) point = {Vec3{next(), next(), next()}, next()};
  return points;
}

}  // namespace

int MeasureSpline(lua_State* lua) {
  luaL_checktype(lua, 1, LUA_TTABLE);
  const bool closed = lua_toboolean(lua, 2) != 0;
  const auto bank = static_cast<float>(luaL_optnumber(lua, 3, 0));

  lua_newuserdatauv(lua, sizeof(Spline), 0);
  const Spline* spline = std::construct_at(SplineAt(lua, -1), PointsAt(lua, 1), closed, bank);
  lua_newtable(lua);
  lua_pushcfunction(lua, DestroySpline);
  // Set only after the spline is built, so that the collector never destroys raw memory.
  lua_setfield(lua, -2, "__gc");
  lua_setmetatable(lua, -2);

  lua_pushcclosure(lua, FrameAtDistance, 1);
  lua_pushnumber(lua, spline->Length());
  // Moves the length below the function, which makes it the first result.
  lua_insert(lua, -2);
  return 2;
}

}  // namespace cove
