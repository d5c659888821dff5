/*
 * Turns taps on two kinds of object into a message that opens the rating dialog. Whether the
 * mascot shows, and how often it was tapped, is kept in GameDataManager and so outlasts the scene.
 */
#include "ui/dialogs/rating_invitations.h"

#include "engine/core/message_bus.h"
#include "engine/pointer/box_collider.h"
#include "state/const_string.h"
#include "state/game_data_manager.h"
#include "ui/popup/parts.h"

namespace cove {
namespace {

constexpr int kTapsUntilGone = 2;

}  // namespace

void RateMeScript::OnPointerUp(const PointerEvent& /*event*/) { Bus().Send(ConstString::EventOpenRatePopup); }

void RateModel::OnFirstRun() {
  Show(GameDataManager::isActiveRateModel);
  Bus().Listen(ConstString::EventActiveRateModel, this, &RateModel::Activate, Takes::NextFrame);
}

void RateModel::Activate() {
  GameDataManager::isActiveRateModel = true;
  Show(true);
}

void RateModel::OnPointerUp(const PointerEvent& /*event*/) {
  Bus().Send(ConstString::EventOpenRatePopup);
  Show(false);
  // The first tap leaves the flag set, so the next OnFirstRun shows the mascot again; the second
  // clears it.
  if (++GameDataManager::amountOpenModelRate >= kTapsUntilGone) GameDataManager::isActiveRateModel = false;
}

void RateModel::Show(bool shown) const {
  Get<BoxCollider>()->SetEnabled(shown);
  Part(GetObject(), "Group").SetActive(shown);
}

}  // namespace cove
