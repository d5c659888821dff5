#pragma once

#include "ui/popup/popup.h"

namespace cove {

class Image;
class PopupSettingLanguage;
class Slider;

/// The settings: sound, music, language and frame rate. Each is stored as it changes.
class SettingInfoPopup final : public ScreenPopup {
 public:
  void ClosePopup() override;
  /// Has the switches show what is stored.
  void SetupData() const;
  void SetupDataQuality();
  void UpdateFlagLanguage();

  void HandlerSound() const;
  void HandlerMusic() const;
  void OpenPopupSettingLanguage() const;
  /// Opens the page on how money is written.
  static void OpenSupportPopup();

  /// Applies the slider's option, or asks first when the device has too little memory for it.
  void ChangeQuality(float value);
  /// The two answers to that question.
  void ChooseQuality();
  void DisableSelectQuality();
  static int CalculatorFpsFromOption(int option);

  void Offer(Operations& operations) override;

 private:
  void OnFirstRun() override;
  void InitPopup(ConstructionType type) override;

  /// Shows or hides the question about memory, which the back key answers first.
  void AskAboutMemory(bool asks) const;
  static int StoredOption();
  static void ApplyOption(int option);

  Handle<PopupSettingLanguage> _popupSettingLanguage;
  Handle<Image> _musicImg;
  Handle<Image> _soundImg;
  Handle<Image> _iconFlag;
  Handle<Slider> _slider;
  Handle<Object> _dialogQuality;
  Handle<Button> _noBtn;
  int _optionSelectQuality = 0;
  /// The option that was stored when the scene began.
  int _optionDefaultQuality = 0;
};

}  // namespace cove
