#pragma once

struct lua_State;

namespace cove {

/// A Lua function that lets content measure the curves that the engine will follow. It takes a flat list with x, y, z
/// and roll of each point, `closed` and `bank`. It gives the length, and a function from a distance to twelve numbers:
/// position, forward, up and Euler angles.
int MeasureSpline(lua_State* lua);

}  // namespace cove
