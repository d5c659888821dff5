/*
 * Reads a list of dialog entries, each of which must give its panel type and its text.
 */
#include "state/data/dialog_data.h"

namespace cove {

void DialogData::Describe(Fields& fields) {
  fields.Required("dialogType", dialogType);
  fields.Required("content", content);
}

void ListDialogData::Describe(Fields& fields) { fields.Required("lstDialogData", lstDialogData); }

}  // namespace cove
