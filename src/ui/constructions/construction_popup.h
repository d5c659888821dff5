#pragma once

#include <string_view>
#include <utility>

#include "state/messages.h"
#include "state/store/stored.h"
#include "ui/popup/popup.h"

namespace cove {

class Image;
class PopupAnim;

/// The sheet of the car park, the entrance or an attraction. It slides in while the camera frames the construction, and
/// a tap beside it closes it.
class ConstructionPopup : public Popup {
 public:
  /// Does nothing while it is closed or closing.
  void ClosePopup() override;

 protected:
  /// For `OnFirstRun`. A player who skipped the tutorial sees the mark `notification` over the construction, until the
  /// first opening sets `wasNoticed`.
  void SetUpSheet(std::string_view closeButton, std::string_view notification, Stored<bool>& wasNoticed);

  virtual bool OpensFor(ConstructionType type) const = 0;
  /// Adds the listeners for this opening, and fills the texts.
  virtual void OnOpening(ConstructionType type) = 0;
  virtual void OnOpened() {}
  /// On opening, and whenever the money changes while it is open.
  virtual void UpdateButtons() = 0;

  /// Hears one of the open construction's upgrade requests.
  template <class Function>
  void OnRequest(UpgradeType upgrade, Function function) {
    ListenWhileOpen(MessageName::Upgrade(_constructionType, upgrade), std::move(function));
  }

 private:
  void InitPopup(ConstructionType type) final;

  ConstructionType _constructionType{};
  bool _isClosing = false;
  Handle<PopupAnim> _popupAnim;
  Handle<Image> _bgClosePopup;
  Handle<Object> _notification;
  Stored<bool>* _wasNoticed = nullptr;
};

/// Stands above the popups, each of which hears the open messages by itself.
class ConstructionInfoPopupManager final : public Component {
 public:
  Handle<Popup> carParkInfoPopup;
  Handle<Popup> entranceTicketInfoPopup;
  Handle<Popup> restroomInfoPopup;
  Handle<Popup> gameInParkInfoPopup;
  Handle<Object> themeParkManagerInfoPopup;

  void Describe(Fields& fields) override;

 private:
  void OnFirstRun() override;
  void InitPopup() {}
};

}  // namespace cove
