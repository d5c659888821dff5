#pragma once

#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "playtest/script_values.h"

namespace cove {

/// A Lua script and the functions that it is given.
class Script {
 public:
  Script();

  /// Gives the script a function, global or as "table.name". Its parameters are any of `Argument::As`, and its result
  /// any that `Push` takes; what it throws becomes the script's error.
  template <class Function>
  void Define(std::string_view name, Function function) {
    Publish(name, Adapt(std::function(std::move(function))));
  }
  /// Gives the scene's objects a field, which `getter` works out from the object.
  template <class Getter>
  void DefineField(const char* name, Getter getter) {
    PublishField(name, Adapt(std::function(std::move(getter))));
  }

  /// Throws the script's error, with its traceback.
  void Run(const std::filesystem::path& file, const std::vector<std::string>& arguments);

 private:
  /// Works on the Lua stack and gives the number of its results.
  using Body = std::function<int(lua_State*)>;

  template <class Result, class... Parameters>
  static Body Adapt(std::function<Result(Parameters...)> function) {
    return [function = std::move(function)](lua_State* lua) {
      return Call(lua, function, std::index_sequence_for<Parameters...>{});
    };
  }
  template <class Result, class... Parameters, std::size_t... Index>
  static int Call(lua_State* lua, const std::function<Result(Parameters...)>& function, std::index_sequence<Index...>) {
    lua_settop(lua, sizeof...(Parameters));
    const auto call = [&] { return function(Argument(lua, Index + 1).As<std::remove_cvref_t<Parameters>>()...); };
    if constexpr (std::is_void_v<Result>) {
      call();
      return 0;
    } else {
      Push(lua, call());
      return 1;
    }
  }

  void PushBody(Body body);
  void Publish(std::string_view name, Body body);
  void PublishField(const char* name, Body body);

  std::list<Body> _bodies;
  std::unique_ptr<lua_State, decltype(&lua_close)> _lua;
};

}  // namespace cove
