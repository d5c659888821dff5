/*
 * Lets the player pick a language and applies the stored one at the start. `ChangeLanguage` stores
 * the choice, switches the localization, moves the tick and then tells the rest of the game by
 * message. `LanguageSetting` does the first two steps at startup, without that message.
 */
#include "ui/settings/language.h"

#include <algorithm>

#include "engine/core/message_bus.h"
#include "engine/machine/machine.h"
#include "engine/scene/world.h"
#include "engine/text/localization.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect.h"
#include "state/const_string.h"
#include "state/game_data_manager.h"
#include "ui/buttons/click.h"
#include "ui/popup/close_stack.h"
#include "ui/popup/parts.h"

namespace cove {
namespace {

constexpr Vec2 kTickPosition{32, -13};

}  // namespace

void PopupSettingLanguage::Offer(Operations& operations) {
  operations.With<std::string>("ChangeLanguage", [this](const std::string& lang) { ChangeLanguage(lang); });
}

void PopupSettingLanguage::OnFirstRun() {
  _popupGroup = &Part(GetObject(), "PopupGroup");
  _closePopup = &Part<Button>(GetObject(), "CloseBtn");
  _tickRtf = &Part<Rect>(GetObject(), "Tick");
  _closePopup->Clicked().Subscribe(this, [this] { ClosePopup(); });
  GetAllButtonLanguage();
  // The tick is placed by searching `lstBtnLange`, so the list has to be filled first.
  SetTickPosition(GameDataManager::language.Get());
}

void PopupSettingLanguage::GetAllButtonLanguage() {
  lstBtnLange.clear();
  // Hidden buttons count as well, since the group may be closed at this point. The close button is
  // left out because it stands for no language.
  for (Button* button : GetObject().GetAllInChildren<Button>(Among::All)) {
    if (_closePopup != button) lstBtnLange.emplace_back(button);
  }
}

void PopupSettingLanguage::OpenPopup() const {
  CloseStack::Push(*_closePopup);
  _popupGroup->SetActive(true);
}

void PopupSettingLanguage::ClosePopup() const {
  PlayClick();
  Hide();
}

// The settings call this when they close, having already made their own click.
void PopupSettingLanguage::Hide() const {
  CloseStack::Remove(*_closePopup);
  _popupGroup->SetActive(false);
}

void PopupSettingLanguage::ChangeLanguage(const std::string& lang) const {
  PlayClick();
  GameDataManager::language = lang;
  TheLocalization().SetLanguage(lang);
  SetTickPosition(lang);
  // Sent last, because listeners such as the settings' flag read the stored language.
  Bus().Send(ConstString::ChangeLanguage);
}

void PopupSettingLanguage::SetTickPosition(std::string_view lang) const {
  const auto button =
      std::ranges::find_if(lstBtnLange, [lang](const auto& each) { return each->GetObject().Name() == lang; });
  if (button == lstBtnLange.end()) return;
  // The tick becomes a child of the chosen button, so one fixed offset fits every button.
  _tickRtf->GetObject().SetParent(&(*button)->GetObject(), Keep::LocalPose);
  _tickRtf->SetAnchoredPosition(kTickPosition);
}

void LanguageSetting::OnFirstRun() {
  if (instance) {
    Destroy();
  } else {
    instance = this;
  }
  TheWorld().KeepAcrossScenes(GetObject());

  TheLocalization().Read();
  // An empty entry means that no language has been stored yet; once filled, it takes precedence
  // over the device's.
  if (GameDataManager::language.Get().empty()) {
    GameDataManager::language = TheLocalization().LanguageForDevice(TheDevice().Language());
  }
  TheLocalization().SetLanguage(GameDataManager::language.Get());
}

}  // namespace cove
