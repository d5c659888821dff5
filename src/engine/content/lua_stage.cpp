/*
 * Runs content files in one sandboxed Lua state and copies what they return into tables that
 * outlive it. `RunLuaStage` prepares the state, runs every resource file once, and only then asks
 * for each result again to convert it. `Take` and `Convert` call each other down the nested
 * tables, always working on the value on top of the Lua stack. Faults in Lua come back through
 * protected calls and leave as `ContentError`.
 */
#include "engine/content/lua_stage.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include <fmt/format.h>
#include <locale.h>
#include <lua.hpp>

#include "engine/content/lua_heap.h"
#include "engine/content/lua_record.h"
#include "engine/content/lua_spline.h"

namespace cove {
namespace {

/// Builds the globals that content sees and runs the prelude. Gives the function that runs a file, once.
constexpr std::string_view kSandbox = R"lua(
local texts, classNames, development, measureSpline, record = ...
local globals = {
  assert = assert, error = error, getmetatable = getmetatable, ipairs = ipairs, next = next, select = select,
  setmetatable = setmetatable, tonumber = tonumber, tostring = tostring, type = type,
  math = math, string = string, table = table, utf8 = utf8,
  development = development, measureSpline = measureSpline, record = record,
}

-- The same files always give the same tables: no chance, and no order that depends on addresses.
math.random, math.randomseed = nil, nil
local function inKeyOrder(a, b)
  if type(a) ~= type(b) then return type(a) < type(b) end
  return a < b
end
function globals.pairs(t)
  local keys, i = {}, 0
  for key in next, t do keys[#keys + 1] = key end
  table.sort(keys, inKeyOrder)
  return function() i = i + 1; return keys[i], t[keys[i]] end
end

for _, name in ipairs(classNames) do globals[name] = record(name) end
globals.Scene = record "Scene"
function globals.object(name)
  if type(name) ~= "string" then error("an object needs a name", 2) end
  return record("object", name)
end

local inPrelude = true
local environment = setmetatable({}, {
  __index = setmetatable(globals, { __index = function(_, name) error("unknown name \"" .. name .. "\"", 2) end }),
  __newindex = function(_, name, value)
    if not inPrelude then error("\"" .. name .. "\" is not declared; make it local", 2) end
    if rawget(globals, name) ~= nil then error("the global \"" .. name .. "\" is declared twice", 2) end
    globals[name] = value
  end,
})

local results, underWay = {}, {}
local function run(path)
  if results[path] == nil then
    if underWay[path] then error(path .. " requires itself", 0) end
    underWay[path] = true
    local chunk, fault = load(texts[path], "@" .. path, "t", environment)
    if not chunk then error(fault, 0) end
    local result = chunk() or false
    -- `return Model { ... }` is a tail call, which leaves no line to blame.
    if type(result) == "table" and rawget(result, "_kind") then result._where = result._where or path end
    results[path] = result
  end
  return results[path]
end
function globals.require(name)
  local path = name:gsub("%.", "/") .. ".lua"
  if not texts[path] then error("there is no file " .. path, 2) end
  return run(path)
end

for path in globals.pairs(texts) do
  if path:find("^prelude/") then run(path) end
end
inPrelude = false
return run
)lua";

constexpr std::string_view kEnding = ".lua";

// "scenes/harbour.lua" is a resource, but "scenes/harbour/boats.lua" has two slashes and is a
// piece for another file to require.
bool IsResource(std::string_view path) {
  const bool isScenePiece = path.starts_with("scenes/") && std::ranges::count(path, '/') > 1;
  return path.ends_with(kEnding) && !isScenePiece && !path.starts_with("prelude/") && !path.starts_with("lib/") &&
         path.find("/lib/") == std::string_view::npos;
}

// Owns the Lua state. `Prepare` must come first and once, since it leaves the sandbox's `run`
// function at stack index 1, where each `Run` looks for it. Each `Run` adds one result on top,
// which `Take` or `Pop` must remove.
class Stage {
 public:
  Stage(TableStore& tables, std::chrono::milliseconds patience) : _tables(tables), _patience(patience) {
    luaL_openlibs(_lua);
    *static_cast<Stage**>(lua_getextraspace(_lua)) = this;
    lua_sethook(_lua, WatchTheTime, LUA_MASKCOUNT, kInstructionsBetweenLooks);
  }
  // Closing frees every block through `_heap` and runs the remaining `__gc` functions, so it has
  // to happen before the members go.
  ~Stage() { lua_close(_lua); }
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  /// Leaves the function that runs a file on the stack.
  void Prepare(const ContentFiles& files, std::span<const std::string> classNames, bool development) {
    _deadline = Clock::now() + _patience;
    if (luaL_loadbuffer(_lua, kSandbox.data(), kSandbox.size(), "=sandbox") != LUA_OK) Throw("prelude");
    lua_newtable(_lua);
    for (const auto& [path, text] : files) {
      // Files of other kinds never reach `texts`, so `require` reports them as missing.
      if (!path.ends_with(kEnding)) continue;
      lua_pushlstring(_lua, text.data(), text.size());
      lua_setfield(_lua, -2, path.c_str());
    }
    lua_newtable(_lua);
    for (lua_Integer index = 1; const std::string& name : classNames) {
      lua_pushstring(_lua, name.c_str());
      lua_rawseti(_lua, -2, index++);
    }
    lua_pushboolean(_lua, static_cast<int>(development));
    lua_pushcfunction(_lua, MeasureSpline);
    lua_pushcfunction(_lua, MakeRecordConstructor);
    // The five arguments have to be pushed in the order in which the sandbox unpacks its `...`:
    // texts, class names, development, `measureSpline`, `record`. Its one result is the `run`
    // function.
    if (lua_pcall(_lua, 5, 1, 0) != LUA_OK) Throw("prelude");
  }

  // A second call for the same path gives the same table without running the file again, because
  // the sandbox keeps results by path.
  void Run(const std::string& path) {
    _deadline = Clock::now() + _patience;
    lua_pushvalue(_lua, 1);
    lua_pushstring(_lua, path.c_str());
    if (lua_pcall(_lua, 1, 1, 0) != LUA_OK) Throw(path);
    // A file that returns nothing is kept as `false`. That is fine for one that is merely
    // required, but not for a resource.
    if (!lua_istable(_lua, -1)) throw ContentError(path + ": the file returns no table; shared functions go in lib/");
  }

  /// Pops the value on top of the stack. Tables are known by their address, so all files have run before the first.
  Value Take(std::string_view where) {
    Value value;
    switch (lua_type(_lua, -1)) {
      case LUA_TBOOLEAN:
        value = lua_toboolean(_lua, -1) != 0;
        break;
      case LUA_TNUMBER:
        value = lua_tonumber(_lua, -1);
        break;
      case LUA_TSTRING:
        value = &TextAt(-1);
        break;
      case LUA_TTABLE:
        value = Convert(where);
        break;
      default:
        throw ContentError(fmt::format("{}: a {} stands where only data may", where, luaL_typename(_lua, -1)));
    }
    // Popped only now, because `Convert` reads its table from the top of the stack and the stack
    // keeps the value from being collected.
    lua_pop(_lua, 1);
    return value;
  }

  void Pop() { lua_pop(_lua, 1); }

 private:
  using Clock = std::chrono::steady_clock;
  /// Some milliseconds of Lua.
  static constexpr int kInstructionsBetweenLooks = 100'000;

  /// Stops the file that is running, at its line, when it has had its time.
  static void WatchTheTime(lua_State* lua, lua_Debug* /*event*/) {
    // Lua calls the hook as a plain function, so the stage is found through the pointer that the
    // constructor left in the state's extra space.
    const Stage& stage = **static_cast<Stage**>(lua_getextraspace(lua));
    if (Clock::now() < stage._deadline) return;
    // No destructor runs when Lua leaves by its error.
    std::array<char, 80> fault{};
    // One byte less than the array holds, so that the last zero stays to end the text.
    fmt::format_to_n(fault.data(), fault.size() - 1, "it has run for longer than {:g} s; does it loop for ever?",
                     std::chrono::duration<double>(stage._patience).count());
    // Within a hook, the running function is the file's own.
    luaL_where(lua, 0);
    lua_pushstring(lua, fault.data());
    lua_concat(lua, 2);
    // Does not return. Content is given no `pcall`, so the error reaches the protected call in
    // `Run` or `Prepare`.
    lua_error(lua);
  }

  [[noreturn]] void Throw(std::string_view path) {
    // `luaL_tolstring` also copes with an error value that is not a string. The text is copied
    // because Lua owns the original.
    const std::string fault = luaL_tolstring(_lua, -1, nullptr);
    // A fault at "shop.lua:3:" already names the file being read; one at "lib/prices.lua:3:" gets
    // "(while reading shop.lua)" added.
    throw ContentError(fault.starts_with(path) ? fault : fmt::format("{} (while reading {})", fault, path));
  }

  /// Lua holds equal short texts only once, and so does the content.
  const std::string& TextAt(int index) {
    std::size_t length = 0;
    const char* text = lua_tolstring(_lua, index, &length);
    // Looked up by the address of Lua's text, without hashing its characters. This needs the texts
    // to stay alive while the conversion lasts. Equal long texts may have different addresses and
    // are then kept twice.
    const std::string*& kept = _texts[text];
    if (kept == nullptr) kept = &_tables.Keep({text, length});
    return *kept;
  }

  const Table* Convert(std::string_view outerWhere) {
    // A new entry starts as null, which marks the table as under way. Meeting null again means a
    // cycle, while a finished entry is shared, so a table reached by two paths is converted once.
    const auto [known, isNew] = _converted.try_emplace(lua_topointer(_lua, -1));
    // This reference is held while nested tables add entries; an unordered map may rehash without
    // moving its elements.
    const Table*& result = known->second;
    if (!isNew && result == nullptr) throw ContentError(fmt::format("{}: a table contains itself", outerWhere));
    if (!isNew) return result;
    // Each level leaves its table on the Lua stack while its members are converted, so deep
    // nesting needs more room than Lua grants by default.
    if (lua_checkstack(_lua, 4) == 0) throw ContentError(fmt::format("{}: tables are nested too deeply", outerWhere));

    Table& table = _tables.Make<Table>(1).front();
    const std::span items = _tables.Make<Value>(ReadKeys(table));
    const std::span fields = _tables.Make<Table::Entry>(_fieldNames.size());
    // The names must be copied before any member is taken, since a nested `Convert` refills
    // `_fieldNames`.
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i].first = _fieldNames[i];
    table.items = items;
    table.fields = fields;
    // Entered before its members are converted, so a record comes before those of the same kind
    // nested in it.
    if (!table.kind.empty()) _tables.records[table.kind].push_back(&table);

    const std::string_view where = table.where.empty() ? outerWhere : table.where;
    for (lua_Integer number = 1; Value & item : items) {
      // `ReadKeys` counts every key that is not a string. With the keys 1, 2 and 4 it gives 3, and
      // item 3 is then found to be nil, so gaps and odd keys are caught here.
      if (lua_rawgeti(_lua, -1, number) == LUA_TNIL) {
        throw ContentError(fmt::format("{}: item {} of a list is nil", where, number));
      }
      item = Take(where);
      ++number;
    }
    for (auto& [name, value] : fields) {
      lua_pushlstring(_lua, name.data(), name.size());
      // Replaces the name on the stack with its value, which `Take` then pops.
      lua_rawget(_lua, -2);
      value = Take(where);
    }
    return result = &table;
  }

  /// Of the table on top of the stack: gives `table` its tags, fills `_fieldNames` and counts the other keys.
  std::size_t ReadKeys(Table& table) {
    std::size_t itemCount = 0;
    _fieldNames.clear();
    // `lua_next` needs the previous key on top, so each round pops only the value.
    for (lua_pushnil(_lua); lua_next(_lua, -2) != 0; lua_pop(_lua, 1)) {
      // The type is checked first because `TextAt` would turn a number key into a string in place,
      // which confuses `lua_next`.
      if (lua_type(_lua, -2) != LUA_TSTRING) {
        ++itemCount;
      } else if (const std::string_view name = TextAt(-2); name != kKindField && name != kWhereField) {
        // The two tags never become fields, even when their value is not a string and is ignored.
        _fieldNames.push_back(name);
      } else if (lua_type(_lua, -1) == LUA_TSTRING) {
        (name == kKindField ? table.kind : table.where) = TextAt(-1);
      }
    }
    // Lua's own order of keys is arbitrary; sorting makes the result the same on every run.
    std::ranges::sort(_fieldNames);
    return itemCount;
  }

  // Has to stand before `_lua`, whose creation already allocates from it.
  LuaHeap _heap;
  lua_State* _lua = lua_newstate(LuaHeap::Reallocate, &_heap);
  TableStore& _tables;
  std::chrono::milliseconds _patience;
  Clock::time_point _deadline;
  // Serves the two maps below and goes with the stage, while `_tables` outlives it.
  LargeArena _scratch;
  /// Null while the table is being converted.
  std::pmr::unordered_map<const void*, const Table*> _converted{&_scratch};
  std::pmr::unordered_map<const char*, const std::string*> _texts{&_scratch};
  std::vector<std::string_view> _fieldNames;
};

/// Lua reads and writes numbers with the C library, which follows the locale: in a locale that writes 1,5, so would
/// `tostring`. The process's locale stays "C", but while the content runs on a thread of its own, the window system may
/// set it for a moment on another, so the stage keeps a "C" locale of its thread's own for as long as it runs.
class CLocale {
 public:
  // If no "C" locale can be made, both members stay null and the thread's locale is left alone.
  // `_c` must be declared first, as `_before` depends on it.
  CLocale() : _c(newlocale(LC_ALL_MASK, "C", locale_t{})), _before(_c != locale_t{} ? uselocale(_c) : locale_t{}) {}
  ~CLocale() {
    if (_c == locale_t{}) return;
    // The thread must leave the locale before it is freed.
    uselocale(_before);
    freelocale(_c);
  }
  CLocale(const CLocale&) = delete;
  CLocale& operator=(const CLocale&) = delete;

 private:
  locale_t _c;
  locale_t _before;
};

// Registers a value and, if it is a plain table, its named fields too, at any depth. If
// "items/fish" is `{ cod = Model { ... } }`, "items/fish/cod" is added as well, but nothing inside
// the `Model`, since a table with a kind is one whole resource. List items get no names.
void AddResource(Content::Resources& resources, const std::string& name, const Value& value) {
  resources.emplace(name, value);
  const auto* table = std::get_if<const Table*>(&value);
  if (table == nullptr || !(*table)->kind.empty()) return;
  for (const auto& [member, memberValue] : (*table)->fields) {
    AddResource(resources, fmt::format("{}/{}", name, member), memberValue);
  }
}

}  // namespace

Content::Resources RunLuaStage(const ContentFiles& files, std::span<const std::string> classNames, bool development,
                               TableStore& tables, std::chrono::milliseconds patience) {
  // Made before the stage so that it also covers the closing of the Lua state.
  const CLocale locale;
  std::vector<std::string> paths;
  for (const auto& [path, text] : files) {
    if (IsResource(path)) paths.push_back(path);
  }

  Stage stage(tables, patience);
  stage.Prepare(files, classNames, development);
  // While files still run, one could change a table that others share, or a dropped table's
  // address could be used again, and the conversion by address would go wrong. So this pass only
  // fills the sandbox's results.
  for (const std::string& path : paths) {
    stage.Run(path);
    stage.Pop();
  }
  Content::Resources resources;
  for (const std::string& path : paths) {
    stage.Run(path);
    AddResource(resources, path.substr(0, path.size() - kEnding.size()), stage.Take(path));
  }
  return resources;
}

}  // namespace cove
