/*
 * Turns a pointer release into a request to open a popup. Two bus messages keep isShowPopup
 * current, and OnDrag marks a gesture that must not count as a tap.
 */
#include "state/bridges/event_show_construction_info_popup.h"

#include <utility>

#include "engine/core/message_bus.h"
#include "state/const_string.h"

namespace cove {

void EventShowConstructionInfoPopup::Describe(Fields& fields) { fields.Required("constructionType", constructionType); }

void EventShowConstructionInfoPopup::OnFirstRun() {
  Bus().Listen(ConstString::OpenPopupConstruction, this, [this] { isShowPopup = true; }, Takes::NextFrame);
  Bus().Listen(ConstString::ClosePopupConstruction, this, [this] { isShowPopup = false; }, Takes::NextFrame);
}

void EventShowConstructionInfoPopup::OnPointerUp(const PointerEvent& /*event*/) {
  // Reads and clears the flag in one step, so a drag spoils its own release but not the next tap.
  const bool wasDrag = std::exchange(isMouseDrag, false);
  if (!wasDrag && !isShowPopup) Bus().Send(ConstString::OpenPopupConstruction, constructionType);
}

}  // namespace cove
