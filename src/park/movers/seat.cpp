/*
 * Switches off the object's own ModelRenderer, if any, on first run.
 */
#include "park/movers/seat.h"

#include "engine/draw/model_renderer.h"

namespace cove {

void Seat::OnFirstRun() {
  if (auto* marker = Get<ModelRenderer>()) marker->SetEnabled(false);
}

}  // namespace cove
