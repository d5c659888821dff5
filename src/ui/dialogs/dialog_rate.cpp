/*
 * Collects a star rating in a dialog that opens by message, and records the outcome in
 * GameDataManager and the analytics. Every choice passes through ShowStars, which keeps _rateStar,
 * the star images and the submit button in step. Opening resets the choice to 0, and closing
 * leaves it alone.
 */
#include "ui/dialogs/dialog_rate.h"

#include "engine/core/message_bus.h"
#include "engine/machine/machine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "presentation/look/sprite_manager.h"
#include "state/const_string.h"
#include "state/game_data_manager.h"
#include "state/usage_analytics.h"
#include "ui/buttons/click.h"
#include "ui/buttons/price_button.h"
#include "ui/popup/close_stack.h"
#include "ui/popup/parts.h"

namespace cove {
namespace {

constexpr int kGoodRating = 3;
constexpr int kPoorRatingsUntilRated = 3;

}  // namespace

void DialogRate::Describe(Fields& fields) {
  fields("url", _url);
  fields.Expect(_url.empty() || _url.starts_with("https://") || _url.starts_with("http://"),
                "url is empty, or an http or https address");
}

void DialogRate::OnFirstRun() {
  Object& root = GetObject();
  _dialog = &Part(root, "Dialog");
  for (int stars = 1; Handle<Image> & image : _starImages) {
    // The star objects are named "1" to "5". The handler copies the number, since the loop goes on
    // counting.
    image = &Part<Image>(root, std::to_string(stars));
    image->Get<Button>()->Clicked().Subscribe(this, [this, stars] { Choose(stars); });
    ++stars;
  }
  _submitRateBtn = &Part<Button>(root, "SubmitRateBtn");
  _submitRateBtn->Clicked().Subscribe(this, [this] { RateGame(); });
  _closePopup = &Part<Button>(root, "ClosePopup");
  _closePopup->Clicked().Subscribe(this, [this] { ClosePopup(); });
  Bus().Listen(ConstString::EventOpenRatePopup, this, &DialogRate::OpenRatePopup, Takes::NextFrame);
}

void DialogRate::OpenRatePopup() {
  UsageAnalytics::LogDialogRateGame(++GameDataManager::amountOpenPopupRate);
  ShowStars(0);
  // The back key closes it, as its close button does.
  CloseStack::Push(*_closePopup);
  _dialog->SetActive(true);
}

void DialogRate::Choose(int stars) {
  PlayClick();
  ShowStars(stars);
}

void DialogRate::ShowStars(int stars) {
  _rateStar = stars;
  const SpriteManager& sprites = *SpriteManager::Instance;
  // A choice of 3 turns the images at 0, 1 and 2 yellow and the other two gray; 0 grays them all.
  for (int i = 0; const Handle<Image>& image : _starImages)
    image->SetSprite(i++ < stars ? sprites.starYellow : sprites.starGray);
  SetUsable(*_submitRateBtn, stars > 0);
}

void DialogRate::RateGame() {
  // The method is public, so it can be reached without the button that ShowStars(0) makes
  // unusable.
  if (_rateStar == 0) return;
  PlayClick();
  ClosePopup();
  // Reading _rateStar after ClosePopup works because only ShowStars changes it. Three stars or
  // more count as good and settle the matter at once; one or two raise the count, and the third
  // such answer sets isRated as well.
  if (_rateStar >= kGoodRating) {
    GameDataManager::isRated = true;
    if (!_url.empty()) TheDevice().OpenWebAddress(_url);
  } else if (++GameDataManager::amountSubmitRate >= kPoorRatingsUntilRated) {
    GameDataManager::isRated = true;
  }
  UsageAnalytics::LogDialogRateWithStar(GameDataManager::amountOpenPopupRate, _rateStar);
}

void DialogRate::ClosePopup() const {
  PlayClick();
  CloseStack::Remove(*_closePopup);
  _dialog->SetActive(false);
}

}  // namespace cove
