/*
 * Carries a construction's sheet through opening, sliding and closing, and leaves the content to
 * its subclasses. An opening request is filtered by OpensFor, then the listeners are added,
 * OnOpening chooses the data and UpdateButtons draws it. Taps on the background count only between
 * the end of the slide in and the start of the slide out.
 */
#include "ui/constructions/construction_popup.h"

#include "engine/pointer/event_trigger.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "presentation/sound/audio_manager.h"
#include "state/game_data_manager.h"
#include "ui/buttons/click.h"
#include "ui/popup/close_stack.h"
#include "ui/popup/popup_anim.h"

namespace cove {

void ConstructionPopup::SetUpSheet(std::string_view closeButton, std::string_view notification,
                                   Stored<bool>& wasNoticed) {
  SetUpPopup("PopupGroup", closeButton);
  _popupAnim = Find<PopupAnim>("PopupGroup");

  _bgClosePopup = Find<Image>("BgClosePopup");
  _bgClosePopup->GetObject().Add<EventTrigger>().On(Trigger::Click, this, [this] { ClosePopup(); });
  _bgClosePopup->GetObject().SetActive(false);

  // Kept as a pointer and written at the first opening, so the stored flag must outlive the popup.
  _wasNoticed = &wasNoticed;
  _notification = &Part(ScenePart("NotificationBuildConstruction"), notification);
  _notification->SetActive(GameDataManager::isSkipTut && !wasNoticed);
}

void ConstructionPopup::InitPopup(ConstructionType type) {
  if (!OpensFor(type)) return;
  _constructionType = type;
  _isClosing = false;
  AudioManager::PlayAudioSound("game_popup");
  Show();
  CloseStack::Push(*_closePopupBtn);
  if (GameDataManager::isSkipTut && !*_wasNoticed) {
    *_wasNoticed = true;
    _notification->SetActive(false);
  }

  ListenWhileOpen(ConstString::EventTotalMoneyChange, [this] { UpdateButtons(); });
  ListenWhileOpen(ConstString::CloseAllPopup, [this] { ClosePopup(); });
  OnOpening(type);
  // Has to follow OnOpening, where a subclass may pick the data that its UpdateButtons reads, as
  // the attraction popup does.
  UpdateButtons();

  // The background appears at once but ignores taps until the slide has ended, so an early tap
  // cannot close a sheet that is still moving.
  _bgClosePopup->SetCatchesTaps(false);
  _bgClosePopup->GetObject().SetActive(true);
  _popupAnim->OpenPopup(type, [this] {
    _bgClosePopup->SetCatchesTaps(true);
    OnOpened();
  });
}

void ConstructionPopup::ClosePopup() {
  // The flag stays set until the next opening, so a second request during the slide out neither
  // clicks again nor restarts the animation.
  if (!IsOpen() || _isClosing) return;
  _isClosing = true;
  CloseStack::Remove(*_closePopupBtn);
  PlayClick();
  _bgClosePopup->SetCatchesTaps(false);
  _popupAnim->ClosePopup([this] {
    _bgClosePopup->GetObject().SetActive(false);
    // The base closes the popup after the animation, which keeps the sheet visible while it slides
    // out.
    Popup::ClosePopup();
  });
}

void ConstructionInfoPopupManager::Describe(Fields& fields) {
  fields("carParkInfoPopup", carParkInfoPopup);
  fields("entranceTicketInfoPopup", entranceTicketInfoPopup);
  fields("restroomInfoPopup", restroomInfoPopup);
  fields("gameInParkInfoPopup", gameInParkInfoPopup);
  fields("themeParkManagerInfoPopup", themeParkManagerInfoPopup);
}

void ConstructionInfoPopupManager::OnFirstRun() {
  Bus().Listen(ConstString::OpenPopupConstruction, this, &ConstructionInfoPopupManager::InitPopup, Takes::NextFrame);
}

}  // namespace cove
