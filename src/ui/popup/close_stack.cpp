/*
 * Keeps close buttons in `Common::LstBtnClose` with the latest at the back. `PressTop` clicks that
 * one but leaves its removal to the popup's own closing code.
 */
#include "ui/popup/close_stack.h"

#include "engine/widgets/button.h"
#include "state/common.h"

namespace cove {

void CloseStack::Push(Button& close) {
  Remove(close);
  Common::LstBtnClose.emplace_back(&close);
}

void CloseStack::Remove(const Button& close) {
  std::erase_if(Common::LstBtnClose, [&](const Handle<Button>& entry) { return entry.Get() == &close; });
}

void CloseStack::PressTop() {
  if (Common::LstBtnClose.empty() || Common::IsUseMachine) return;
  if (Button* close = Common::LstBtnClose.back()) close->Click();
}

}  // namespace cove
