/*
 * Asks for the network once, half a second after the first run; a connection that is lost or comes
 * back later changes nothing here.
 */
#include "ui/dialogs/dialog_check_internet.h"

#include "engine/core/routine.h"
#include "engine/machine/machine.h"
#include "engine/widgets/button.h"

namespace cove {
namespace {

constexpr Seconds kCheckAfter{0.5};

}  // namespace

void DialogCheckInternet::Describe(Fields& fields) {
  fields.Required("Dialog", Dialog);
  fields.Required("Ok", Ok);
}

void DialogCheckInternet::OnFirstRun() {
  After(this, kCheckAfter, [this] {
    if (!TheDevice().IsOnline()) Dialog->SetActive(true);
    Ok->Clicked().Subscribe(this, [] { TheDevice().Quit(); });
  });
}

}  // namespace cove
