#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>

#include "engine/content/fields.h"

namespace cove {

/// Shared data that is read once and lives as long as the engine, so a plain pointer to it is always good.
///
/// A field that points to an asset is given the asset itself (`require "data.islands"`, or written in place) or its
/// name: the path below the class's `kFolder`, without ".lua".
class Asset {
 public:
  static constexpr std::string_view kFolder = "data/";

  Asset() = default;
  Asset(const Asset&) = delete;
  Asset& operator=(const Asset&) = delete;
  virtual ~Asset() = default;

  virtual void Describe(Fields& fields) = 0;
};

namespace detail {
Asset& ReadAsset(const Field& field, std::string_view folder);
}

template <class T>
  requires std::derived_from<std::remove_const_t<T>, Asset>
void Read(const Field& field, T*& out) {
  out = dynamic_cast<T*>(&detail::ReadAsset(field, T::kFolder));
  if (out == nullptr) field.Fail("this asset is of the wrong class");
}

}  // namespace cove
