#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace cove {

class Button;
class Rect;

/// The list of languages. Each of its buttons is named after a language, and wired to `ChangeLanguage` with that name.
class PopupSettingLanguage final : public Component {
 public:
  std::vector<Handle<Button>> lstBtnLange;

  /// Takes the top of the close stack, so that the back key closes the list before the settings.
  void OpenPopup() const;
  void ClosePopup() const;
  /// Closes without a sound.
  void Hide() const;

  void ChangeLanguage(const std::string& lang) const;
  /// Leaves the tick where it is for a language that has no button.
  void SetTickPosition(std::string_view lang) const;
  void GetAllButtonLanguage();

  void Offer(Operations& operations) override;

 private:
  void OnFirstRun() override;

  Handle<Object> _popupGroup;
  Handle<Button> _closePopup;
  Handle<Rect> _tickRtf;
};

/// Applies the stored language; the first start stores the device's. It must follow `GameDataManager`, which empties
/// the store of a player who has not finished the tutorial.
class LanguageSetting final : public Component {
 public:
  static inline Handle<LanguageSetting> instance;

 private:
  void OnFirstRun() override;
};

}  // namespace cove
