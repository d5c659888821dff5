/*
 * Lets the player switch music and sound, change the language and choose a frame rate. Switches
 * write to `GameDataManager` first, and the pictures are then drawn from what is stored. The
 * slider's value is an index into `kFrameRates`: `ChangeQuality` applies it at once if the device
 * has enough memory, and otherwise asks first. The language list and the memory question lie over
 * the settings with their own entries on the close stack, so closing the settings has to remove
 * those too.
 */
#include "ui/settings/setting_info_popup.h"

#include <algorithm>
#include <array>

#include "engine/core/message_bus.h"
#include "engine/machine/machine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "presentation/look/sprite_manager.h"
#include "presentation/sound/audio_manager.h"
#include "state/const_string.h"
#include "state/game_data_manager.h"
#include "state/master.h"
#include "ui/buttons/click.h"
#include "ui/popup/close_stack.h"
#include "ui/settings/language.h"

namespace cove {
namespace {

// The slider's positions 0, 1 and 2 index this list.
constexpr std::array kFrameRates{30, 40, 60};
constexpr float kFlagDelaySeconds = 0.5F;

/// Each option needs this much more memory than the one below it.
constexpr int kMegabytesPerOption = 2048;
// A device that is sold with four gigabytes reports anything between these.
constexpr int kFourGigabytes = 4096;
constexpr int kLeastOfFourGigabytes = 3501;
constexpr int kMostOfFourGigabytes = 4999;

// Option 0 is open to every device, option 1 needs 4096 megabytes and option 2 needs 6144. A
// device that reports 3700 counts as 4096, so it gets option 1 but is asked about option 2; one
// that reports 3500 is not rounded and is asked about both.
bool HasMemoryFor(int option) {
  int memory = TheDevice().MemoryMegabytes();
  if (memory >= kLeastOfFourGigabytes && memory <= kMostOfFourGigabytes) memory = kFourGigabytes;
  return option == 0 || memory >= kMegabytesPerOption * (option + 1);
}

}  // namespace

void SettingInfoPopup::Offer(Operations& operations) { operations("OpenSupportPopup", OpenSupportPopup); }

void SettingInfoPopup::OnFirstRun() {
  SetUpScreen("PopupGroup", "CloseBtn");
  _popupSettingLanguage = Find<PopupSettingLanguage>("PopupSettingLanguage");
  _musicImg = Find<Image>("StatusMusicBtn");
  _soundImg = Find<Image>("StatusSoundBtn");
  _iconFlag = Find<Image>("FlagImg");
  _slider = Find<Slider>("Slider");
  _dialogQuality = &Find("Dialog");

  _musicImg->Get<Button>()->Clicked().Subscribe(this, [this] { HandlerMusic(); });
  _soundImg->Get<Button>()->Clicked().Subscribe(this, [this] { HandlerSound(); });
  Find<Button>("ChangeLanguageBtn")->Clicked().Subscribe(this, [this] { OpenPopupSettingLanguage(); });
  Find<Button>("Yes")->Clicked().Subscribe(this, [this] { ChooseQuality(); });
  _noBtn = Find<Button>("No");
  _noBtn->Clicked().Subscribe(this, [this] { DisableSelectQuality(); });
  _slider->Changed().Subscribe(this, [this](float value) { ChangeQuality(value); });
  SetupDataQuality();

  Bus().Listen(ConstString::ChangeLanguage, this, &SettingInfoPopup::UpdateFlagLanguage, Takes::NextFrame);
  // `LanguageSetting` stores the first language without sending "ChangeLanguage", so the flag is
  // also set once after a short delay.
  Master::WaitAndDo(this, kFlagDelaySeconds, [this] { UpdateFlagLanguage(); });
}

void SettingInfoPopup::InitPopup(ConstructionType type) {
  if (type != ConstructionType::SETTING) return;
  OpenPopup();
  SetupData();
  // "CloseAllPopup" may have left the question unanswered, with the slider on a rate that is not in force.
  AskAboutMemory(false);
  _slider->SetValueSilently(static_cast<float>(StoredOption()));
}

void SettingInfoPopup::ClosePopup() {
  ScreenPopup::ClosePopup();
  _popupSettingLanguage->Hide();
  // If the question is still up, its "No" button must leave the stack, or the back key would press
  // it behind the closed settings.
  CloseStack::Remove(*_noBtn);
}

void SettingInfoPopup::SetupData() const {
  const SpriteManager& sprites = *SpriteManager::Instance;
  _musicImg->SetSprite(GameDataManager::isMusicOn ? sprites.musicOn : sprites.musicOff);
  _soundImg->SetSprite(GameDataManager::isSoundOn ? sprites.soundOn : sprites.soundOff);
}

void SettingInfoPopup::SetupDataQuality() {
  _optionDefaultQuality = StoredOption();
  // Set silently, so that showing the stored rate neither clicks nor runs `ChangeQuality`.
  _slider->SetValueSilently(static_cast<float>(_optionDefaultQuality));
}

void SettingInfoPopup::UpdateFlagLanguage() {
  const std::vector<Sprite>& flags = SpriteManager::Instance->lstFlag;
  // Flags are matched by sprite name against the stored language; if none fits, the present flag
  // stays.
  const auto flag = std::ranges::find(flags, GameDataManager::language.Get(), &Sprite::Name);
  if (flag != flags.end()) _iconFlag->SetSprite(*flag);
}

void SettingInfoPopup::HandlerSound() const {
  PlayClick();
  GameDataManager::isSoundOn = !GameDataManager::isSoundOn;
  // Runs after the value is flipped, because it picks the pictures from the stored values.
  SetupData();
  (GameDataManager::isSoundOn ? AudioManager::TurnOnSound : AudioManager::TurnOffSound)();
}

void SettingInfoPopup::HandlerMusic() const {
  PlayClick();
  GameDataManager::isMusicOn = !GameDataManager::isMusicOn;
  SetupData();
  (GameDataManager::isMusicOn ? AudioManager::TurnOnMusic : AudioManager::TurnOffMusic)();
}

void SettingInfoPopup::OpenPopupSettingLanguage() const { _popupSettingLanguage->OpenPopup(); }

// Sends the message that `CurrencyInfoPopup` opens on.
void SettingInfoPopup::OpenSupportPopup() { OpenPopupOf(ConstructionType::CURRENCY_FORMAT); }

void SettingInfoPopup::ChangeQuality(float value) {
  PlayClick();
  _optionSelectQuality = static_cast<int>(value);
  if (HasMemoryFor(_optionSelectQuality)) {
    ApplyOption(_optionSelectQuality);
  } else {
    // The stored rate and the device's cap stay as they are until the player answers "Yes".
    AskAboutMemory(true);
  }
}

void SettingInfoPopup::ChooseQuality() {
  PlayClick();
  AskAboutMemory(false);
  // The chosen option is applied even though `HasMemoryFor` refused it, since the player has
  // confirmed it.
  _slider->SetValue(static_cast<float>(_optionSelectQuality));
  ApplyOption(_optionSelectQuality);
}

void SettingInfoPopup::DisableSelectQuality() {
  PlayClick();
  AskAboutMemory(false);
  _slider->SetValue(static_cast<float>(_optionDefaultQuality));
}

void SettingInfoPopup::AskAboutMemory(bool asks) const {
  // The back key answers "No".
  if (asks) {
    CloseStack::Push(*_noBtn);
  } else {
    CloseStack::Remove(*_noBtn);
  }
  _dialogQuality->SetActive(asks);
}

// `at` throws for an option outside 0 to 2.
int SettingInfoPopup::CalculatorFpsFromOption(int option) { return kFrameRates.at(option); }

// Compares as text, the form in which `ApplyOption` stores the rate: "60" gives 2, while an empty
// or unlisted entry gives 0.
int SettingInfoPopup::StoredOption() {
  for (int option = 0; option < std::ssize(kFrameRates); ++option) {
    if (GameDataManager::fpsSetting.Get() == std::to_string(CalculatorFpsFromOption(option))) return option;
  }
  return 0;
}

// Stores the rate itself and not the index, so option 1 is kept as "40", and caps the device at
// the same number.
void SettingInfoPopup::ApplyOption(int option) {
  const int rate = CalculatorFpsFromOption(option);
  GameDataManager::fpsSetting = std::to_string(rate);
  TheDevice().SetFrameRateCap(rate);
}

}  // namespace cove
