#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/message_bus.h"
#include "engine/scene/component.h"
#include "state/kinds.h"
#include "ui/popup/parts.h"

namespace cove {

class Button;

/// Asks the popup of that construction or screen to open.
void OpenPopupOf(ConstructionType type);

/// A screen over the park. The component lives as long as the scene; what is shown and hidden is a group below it.
class Popup : public Component {
 public:
  /// From its opening until its group is hidden again.
  bool IsOpen() const { return _visit.has_value(); }
  /// What its close button, the back key and "CloseAllPopup" do. The plainest form hides the group and sends
  /// "ClosePopupConstruction".
  virtual void ClosePopup();

 protected:
  /// For `OnFirstRun`: finds the group, binds the close button and begins to hear "OpenPopupConstruction_".
  void SetUpPopup(std::string_view group = "PopupGroup", std::string_view closeButton = "ClosePopup");
  /// Hears every open message, whichever popup it is meant for. A popup that opens in another way ignores them.
  virtual void InitPopup(ConstructionType /*type*/) {}

  /// Shows the group. The listeners of an earlier opening end, so that there is never more than one set.
  void Show();
  /// Hides the group, and ends the listeners of this opening.
  void Hide();
  /// Listens from the next frame on, until the popup is hidden or shown afresh. Call it after `Show`.
  template <class Function>
  void ListenWhileOpen(std::string_view message, Function function) {
    Bus().Listen(message, _visit ? &*_visit : nullptr, std::move(function), Takes::NextFrame);
  }

  /// A part below this popup's object.
  Object& Find(std::string_view path) const { return Part(GetObject(), path); }
  template <class T>
  T* Find(std::string_view path) const {
    return &Part<T>(GetObject(), path);
  }

  Handle<Object> _popupGroup;
  Handle<Button> _closePopupBtn;

 private:
  struct Visit : Tracked {};
  /// Owns the listeners of one opening.
  std::optional<Visit> _visit;
};

/// A popup that appears and goes at once, and that the back key closes: the manager, the shop, the settings.
///
///   void OnFirstRun() override { SetUpScreen(); }
///   void InitPopup(ConstructionType type) override { if (type == ConstructionType::SHOP) OpenPopup(); }
class ScreenPopup : public Popup {
 public:
  /// Shows the group and takes the top of the close stack.
  void OpenPopup();
  /// `Dismiss`, and "ClosePopupConstruction", whether it was open or not.
  void ClosePopup() override;

 protected:
  /// `SetUpPopup`, and "CloseAllPopup" is heard for as long as the scene lasts.
  void SetUpScreen(std::string_view group = "PopupGroup", std::string_view closeButton = "ClosePopup");
  /// Leaves the close stack, clicks and hides the group.
  void Dismiss();
};

}  // namespace cove
