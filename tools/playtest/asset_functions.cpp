/*
 * Lets a script read the game's content: `assets` copies the data assets of a class into Lua
 * tables, and `resources` lists resource names. The copier visits a value by its type, and each of
 * its overloads leaves exactly one value on the Lua stack, which the enclosing table then takes
 * off.
 */
#include <algorithm>
#include <cmath>

#include <lauxlib.h>

#include "engine/content/content.h"
#include "engine/content/registry.h"
#include "playtest/functions.h"
#include "playtest/script.h"

namespace cove {

namespace {

/// Copies content into Lua, putting a data asset in the place of its name.
class Copier {
 public:
  explicit Copier(lua_State* lua) : _lua(lua) {}

  void operator()(std::monostate /*nothing*/) { lua_pushnil(_lua); }
  void operator()(bool value) { Push(_lua, value); }

  void operator()(double number) {
    // Below 1e9 the cast to int cannot overflow. So 5.0 is passed as the int 5, while 2.5, 1e9 and
    // infinity stay doubles.
    const bool isSmallAndWhole = std::abs(number) < 1e9 && std::floor(number) == number;
    isSmallAndWhole ? Push(_lua, static_cast<int>(number)) : Push(_lua, number);
  }

  void operator()(const std::string* text) {
    const Table* asset = AssetNamed(*text);
    // If asset A names B and B names A, the inner A stays a plain name; otherwise the copying
    // would never end.
    const bool nests = asset != nullptr && std::ranges::count(_open, asset) == 0;
    nests ? (*this)(asset) : Push(_lua, *text);
  }

  void operator()(const Table* table) {
    // Nested tables each keep a place on the Lua stack, so room is asked for at every level.
    luaL_checkstack(_lua, LUA_MINSTACK, nullptr);
    _open.push_back(table);
    lua_newtable(_lua);
    // Lua lists start at 1. An item that is nothing still uses up its number, so later items keep
    // their positions.
    for (lua_Integer number = 1; const Value& item : table->items) {
      std::visit(*this, item);
      lua_seti(_lua, -2, number++);
    }
    for (const auto& [name, value] : table->fields) {
      std::visit(*this, value);
      lua_setfield(_lua, -2, std::string(name).c_str());
    }
    _open.pop_back();
  }

 private:
  static const Table* AssetNamed(const std::string& name) {
    const auto* table = std::get_if<const Table*>(Content::Current().Find(std::string(Asset::kFolder) + name));
    return table != nullptr && Content::Current().Classes().IsAssetClass((*table)->kind) ? *table : nullptr;
  }

  lua_State* _lua;
  /// The tables that are being copied, which a name must not lead back into.
  std::vector<const Table*> _open;
};

// Gives the script layer a `Push` for assets, found through the argument's type. Each asset gets a
// new copier, so no table counts as open at its start.
struct AssetCopy {
  const Table* table;
  friend void Push(lua_State* lua, AssetCopy copy) { Copier{lua}(copy.table); }
};

}  // namespace

void DefineAssetFunctions(Script& script) {
  script.Define("assets", [](const std::string& className) {
    const Content& content = Content::Current();
    // An unknown class is an error, so that a misspelt name is not taken for a class without
    // assets.
    if (!content.Classes().IsAssetClass(className)) throw std::runtime_error("there is no asset class " + className);
    std::vector<AssetCopy> assets;
    for (const Table* table : content.TablesOfKind(className)) assets.push_back({table});
    return assets;
  });
  script.Define("resources", [](Argument folder) {
    // Without a folder the prefix is empty, which every name starts with.
    const auto prefix = folder.Or(std::string());
    std::vector<std::string> names;
    for (const auto& [name, value] : Content::Current().AllResources()) {
      const auto* table = std::get_if<const Table*>(&value);
      // A table without a kind is left out of the list.
      const bool isFamily = table != nullptr && (*table)->kind.empty();
      if (name.starts_with(prefix) && !isFamily) names.push_back(name);
    }
    return names;
  });
}

}  // namespace cove
