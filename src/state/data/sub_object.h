#pragma once

#include "engine/scene/component.h"

namespace cove {

/// A part of a construction that appears with a level.
struct SubObject {
  Handle<Object> subObject;
  /// Counted from 1.
  int level = 0;

  void Describe(Fields& fields);
};

}  // namespace cove
