#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"

namespace cove {

class Button;
class Image;

/// Asks for one to five stars. A good rating opens the game's store page; the third poor one ends the asking too.
class DialogRate final : public Component {
 public:
  void OpenRatePopup();
  void RateOneStar() { Choose(1); }
  void RateTwoStar() { Choose(2); }
  void RateThreeStar() { Choose(3); }
  void OpenStoreWithFourStar() { Choose(4); }
  void OpenStoreWithFiveStar() { Choose(5); }
  /// Submits the stars, if any are chosen.
  void RateGame();
  void ClosePopup() const;

  void Describe(Fields& fields) override;

 private:
  void OnFirstRun() override;

  void Choose(int stars);
  void ShowStars(int stars);

  Handle<Object> _dialog;
  std::array<Handle<Image>, 5> _starImages;
  Handle<Button> _submitRateBtn;
  Handle<Button> _closePopup;
  int _rateStar = 0;
  /// The store page; while it is empty nothing is opened.
  std::string _url;
};

}  // namespace cove
