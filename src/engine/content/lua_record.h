#pragma once

struct lua_State;

namespace cove {

/// The fields in which a record keeps the name of its constructor and the "file:line" that made it.
inline constexpr const char* kKindField = "_kind";
inline constexpr const char* kWhereField = "_where";

/// The content's `record(kind, name)`: gives a constructor that tags a table, and names it if `name` is not nil.
int MakeRecordConstructor(lua_State* lua);

}  // namespace cove
