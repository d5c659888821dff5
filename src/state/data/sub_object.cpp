/*
 * Reads a construction's part together with its level; both are required.
 */
#include "state/data/sub_object.h"

namespace cove {

void SubObject::Describe(Fields& fields) {
  fields.Required("subObject", subObject);
  fields.Required("level", level);
}

}  // namespace cove
