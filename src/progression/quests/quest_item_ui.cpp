/*
 * Fills a quest's list row and claims its plain reward, and slides such a row in or out. The slide
 * belongs to a helper component added to the row, whose AssignData must run before either start
 * method, as those move the group that it looks up. The way in ends by removing the helper, the
 * way out by destroying the row.
 */
#include "progression/quests/quest_item_ui.h"

#include <utility>

#include "engine/text/localized_text.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/mask.h"
#include "presentation/look/sprite_manager.h"
#include "progression/quests/quest_info_popup.h"
#include "progression/quests/slide.h"
#include "state/common.h"
#include "ui/buttons/click.h"
#include "ui/buttons/price_button.h"

namespace cove {
namespace {

constexpr SlidePose kBeforeEntering{.y = 240, .alpha = 0};

}  // namespace

void QuestItemUI::SetupUI() {
  Part<LocalizedText>(GetObject(), "TitleTxt").SetKey(questObject.Title);
  ShowDescription(true);
  const std::string& icon = questObject.IsRewardMoney ? Common::iconGold : Common::iconMoney;
  _rewardTxt->SetText(icon + std::to_string(questObject.RewardValue));
  CheckStateClaim();
}

void QuestItemUI::CheckStateClaim() {
  // Worked out afresh at every call, so the icon and the button can also go back to the unreached
  // state.
  isQuestSuccess = isCanClaim();
  Part<Image>(GetObject(), "Icon").SetSprite(SpriteManager::Instance->lstQuestIcon.at(isQuestSuccess ? 0 : 1));
  SetUsable(*_claimBtn, isQuestSuccess);
}

void QuestItemUI::ClaimReward() {
  PlayClick();
  if (TakeReward(1)) _questInfoPopup->HandlerAnimItemClaim(index);
}

void QuestItemAnim::AssignData() {
  _questGroup = &Part(GetObject(), "QuestGroup");
  // The mask sits on the row and the canvas group on the inner part that moves, so the part is
  // clipped by the row as it slides.
  _canvasGroup = &_questGroup->Add<CanvasGroup>();
  _rectMask2D = &GetObject().Add<Mask>();
}

void QuestItemAnim::StartAnimationVisible(Callback OnComplete) {
  kBeforeEntering.ApplyTo(*_questGroup);
  SlideTo(*_questGroup, {}, Common::TimeAnimQuestItem, Ease::OutCubic)
      .OnComplete(this, [this, complete = std::move(OnComplete)] {
        DestroyComponentAnim();
        complete();
      });
}

void QuestItemAnim::StartAnimationInVisible(Callback OnComplete) {
  // Measured from where the group stands now: from y 0 it ends one row spacing higher, at 190.
  const SlidePose gone{.y = _questGroup->Get<Rect>()->AnchoredPosition().y + QuestItemUI::kRowSpacing, .alpha = 0};
  SlideTo(*_questGroup, gone, Common::TimeAnimQuestItem, Ease::OutBack)
      .OnComplete(this, [this, complete = std::move(OnComplete)] {
        // The callback runs before the row is destroyed, since this component goes with the row.
        complete();
        GetObject().Destroy();
      });
}

void QuestItemAnim::DestroyComponentAnim() {
  _canvasGroup->Destroy();
  _rectMask2D->Destroy();
  // Last, because this component holds the handles to the other two.
  Destroy();
}

}  // namespace cove
