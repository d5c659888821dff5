/*
 * Runs one card of the quest row, from its slide in to the claim that sends it away. SetupUI fills
 * and places the card, then starts Enter, which brings up the claim button once the body has
 * arrived if the target is reached. A claim goes through ClaimReward to the popup's
 * HandlerAnimItemClaim, which calls Leave and then either makes a new card or messages the
 * remaining ones to recentre. The claimed card hands its x to the next card through
 * Common::posXQuestSpawn.
 */
#include "progression/quests/quest_home_ui.h"

#include <algorithm>
#include <utility>

#include "engine/core/message_bus.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "presentation/camera_handler.h"
#include "presentation/look/sprite_manager.h"
#include "presentation/sound/audio_manager.h"
#include "progression/quests/quest_info_popup.h"
#include "progression/quests/slide.h"
#include "state/common.h"
#include "state/game_data_manager.h"
#include "ui/buttons/click.h"
#include "ui/manager/catalogue.h"

namespace cove {
namespace {

using enum ConstructionType;

constexpr std::int64_t kRewardFactor = 2;

constexpr float kRowY = 562;
constexpr float kSlotSpacing = 240;
constexpr int kLastSlot = 2;
// Half a spacing to either side of the centre, so that two remaining cards still stand 240 apart.
constexpr float kPairX = kSlotSpacing / 2;

constexpr SlidePose kShown{};
constexpr SlidePose kBodyAway{.y = 85, .alpha = 0};
constexpr SlidePose kClaimAway{.y = 38, .alpha = 0};

constexpr float kEnterSeconds = 0.2F;
constexpr float kLeaveSeconds = 0.1F;
constexpr float kRecentreSeconds = 0.2F;
constexpr float kClaimAppearSeconds = 0.2F;
/// For a card that enters with its target reached.
constexpr float kClaimFollowSeconds = 0.1F;
constexpr float kClaimHideSeconds = 0.05F;

}  // namespace

void QuestHomeUI::Describe(Fields& fields) {
  fields("underwayColor", _underwayColor);
  fields("reachedColor", _reachedColor);
}

void QuestHomeUI::SetupUI() {
  _group = &Part(GetObject(), "Group");
  Part<Button>(GetObject(), "BgQuest").Clicked().Subscribe(this, [this] { CheckPanCamera(); });
  ShowDescription(questObject.ConstructionType != VIEW_ADS);
  ShowReward();

  // The slot gives the y and a default x. A noted spawn x then overrides the x alone, so a
  // replacement stands where the claimed card stood.
  PlaceInSlot(index);
  if (Common::posXQuestSpawn != Common::kNoQuestSpawn) Get<Rect>()->SetAnchoredX(Common::posXQuestSpawn);
  ListenForRecentring();
  Enter();
}

void QuestHomeUI::ShowReward() const {
  _rewardTxt->SetText(std::to_string(kRewardFactor * questObject.RewardValue));
  auto& icon = Part<Image>(GetObject(), "IconMoney");
  icon.SetSprite(SpriteManager::Instance->lstIconRewardQuest.at(questObject.IsRewardMoney ? 1 : 0));
  icon.SetNativeSize();
}

void QuestHomeUI::PlaceInSlot(int slot) const {
  // Slots 0, 1 and 2 land at x -240, 0 and 240; a higher slot shares the place of slot 2.
  Get<Rect>()->SetAnchoredPosition({kSlotSpacing * static_cast<float>(std::min(slot, kLastSlot) - 1), kRowY});
}

void QuestHomeUI::ListenForRecentring() {
  const auto listen = [this](std::string_view name, auto handler) {
    Bus().Listen(name, this, handler, Takes::NextFrame);
  };
  listen(ConstString::ResortQuestCase1, &QuestHomeUI::CallbackResortQuestCase1);
  listen(ConstString::ResortQuestCase2MoveLeft, &QuestHomeUI::CallbackResortQuestCase2MoveLeft);
  listen(ConstString::ResortQuestCase2MoveRight, &QuestHomeUI::CallbackResortQuestCase2MoveRight);
  listen(ConstString::ResortQuestCase2MoveCenter, &QuestHomeUI::CallbackResortQuestCase2MoveCenter);
}

void QuestHomeUI::RecentreAsPair(int leftSlot, int rightSlot) const {
  // Each card compares its own slot, so one message moves both: with slots 0 and 2 left, card 0
  // goes to -120 and card 2 to 120. The index itself does not change.
  if (index == leftSlot) RecentreTo(-kPairX);
  if (index == rightSlot) RecentreTo(kPairX);
}

void QuestHomeUI::RecentreTo(float x) const { TweenAnchoredX(*Get<Rect>(), x, kRecentreSeconds); }

void QuestHomeUI::Enter() {
  HideClaimButton();
  kBodyAway.ApplyTo(*_group);
  SlideTo(*_group, kShown, kEnterSeconds).OnComplete(this, [this] {
    if (isCanClaim()) AnimButtonClaimAppear(kClaimFollowSeconds);
  });
}

void QuestHomeUI::Leave(Owner owner, Callback complete) const {
  // The completion is bound to `owner` rather than to this card: the popup passes itself, and its
  // callback ends by destroying the card.
  SlideTo(*_group, kBodyAway, kLeaveSeconds).OnComplete(owner, std::move(complete));
}

int QuestHomeUI::ProgressOf(int payload) const {
  return questObject.ConstructionType == VIEW_ADS ? payload : QuestCard::ProgressOf(payload);
}

void QuestHomeUI::CheckStateClaim() {
  // Success latches: once the button has been brought up, later progress neither replays its slide
  // nor hides it.
  if (isQuestSuccess) return;
  isQuestSuccess = isCanClaim();
  if (isQuestSuccess) {
    AnimButtonClaimAppear(kClaimAppearSeconds);
  } else {
    HideClaimButton();
  }
}

void QuestHomeUI::HideClaimButton() {
  _fillAmountImg->SetColor(_underwayColor);
  _claimBtn->SetInteractable(false);
  // At alpha 0 the button is still in place, so it has to stop blocking taps as well as responding
  // to them.
  _claimBtn->Get<CanvasGroup>()->SetBlocksTaps(false);
  kClaimAway.ApplyTo(_claimBtn->GetObject());
}

void QuestHomeUI::AnimButtonClaimAppear(float seconds) {
  _fillAmountImg->SetColor(_reachedColor);
  _claimBtn->Get<CanvasGroup>()->SetBlocksTaps(true);
  SlideTo(_claimBtn->GetObject(), kShown, seconds).OnComplete(this, [this] {
    // The button becomes usable only when its slide has ended, and stays unusable if the quest has
    // been claimed by then.
    _claimBtn->SetInteractable(!IsClaimed());
  });
}

void QuestHomeUI::AnimButtonClaimHide(Callback complete) {
  _claimBtn->SetInteractable(false);
  SlideTo(_claimBtn->GetObject(), kClaimAway, kClaimHideSeconds).OnComplete(this, std::move(complete));
}

void QuestHomeUI::ClaimReward() {
  PlayClick();
  if (!TakeReward(kRewardFactor)) return;
  // Already now, or a second claim would note its own x before this card's replacement is placed.
  _questInfoPopup->isQuestClaimMoving = true;
  Common::posXQuestSpawn = Get<Rect>()->AnchoredPosition().x;
  AudioManager::PlayAudioSound("get reward");
  // The index is read when the button has gone, not at the tap, so a renumbering in between is
  // respected.
  AnimButtonClaimHide([this] { _questInfoPopup->HandlerAnimItemClaim(index); });
}

void QuestHomeUI::CheckPanCamera() const {
  const ConstructionType type = questObject.ConstructionType;
  // The car park and the ticket entrance skip the built test; for any other type that is not built
  // the tap does nothing.
  if (type != CAR_PARK && type != ENTRANCE_TICKETS && !GameDataManager::IsGameBuilded(type)) return;
  Object* target = GetObjCameraFollow(type);
  if (target != nullptr && CameraHandler::instance) CameraHandler::instance->FlyTo(*target);
}

Object* QuestHomeUI::GetObjCameraFollow(ConstructionType type) { return CameraTargetOf(type); }

}  // namespace cove
