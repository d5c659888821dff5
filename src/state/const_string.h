/*
 * Keeps the texts by which separate parts of the game find each other: bus messages, stored values
 * and object pools. The constants are views of string literals, so they stay valid for the whole
 * run and can be kept without copying. Sender and listener meet through equal text alone, so a new
 * text must not match that of an unrelated message. The one member that changes at run time is
 * AdsType, which Common::ResetAll sets back to NONE.
 */
#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "state/kinds.h"

namespace cove {

/// The fixed names of messages, stored keys and pools. Saves depend on their spelling, mistakes included.
struct ConstString {
  using Name = std::string_view;

  // Messages. Composed names and payloads are in state/messages.h.
  static constexpr Name EventTotalMoneyChange = "EventTotalMoneyChange";
  // The text says Gem although the constant says Gold, while the stored key TotalGold says gold in
  // both. Use the constant instead of typing the text from its name.
  static constexpr Name EventTotalGoldChange = "EventTotalGemChange";
  // ConstructionIncome does not listen to this bare text. It asks MessageName::BuyTicket for the
  // name that belongs to its construction, so one attraction's sale is not credited by another.
  static constexpr Name BuyTicket = "BuyTicket_";
  static constexpr Name BuildNewGameInPark = "BuildNewGameInPark";
  static constexpr Name UpgradeEntrance = "UpgradeEntrance";
  static constexpr Name CarIn = "CarIn";
  static constexpr Name CarOut = "CarOut";
  static constexpr Name UpdateQueueTicketEntrance = "UpdateQueueTicketEntrance";
  static constexpr Name BoostSpeedTicketEntrance = "UpdateQueueTicketEntrance";
  // The text has no Event in front, unlike the constant.
  static constexpr Name EventChangeSpeedMove = "ChangeSpeedMove";
  static constexpr Name ChangeSpeedCheckOut = "ChangeSpeedCheckOut";
  static constexpr Name TimeSpawnCarChange = "TimeSpawnCarChange";
  static constexpr Name BuildNewConstruction = "BuildNewConstruction";
  static constexpr Name EnableInvestReward = "EnableInvestReward";
  static constexpr Name EnableFreeCheckInAds = "EnableFreeCheckInAds";
  static constexpr Name ReceiveRewardInvestor = "ReceiveRewardInvestor";
  // The text spells Invester where the constant has Investor, so the two cannot be derived from
  // each other.
  static constexpr Name OpenRewardInvestorRewardInvestor = "OpenRewardInvesterRewardInvestor";
  static constexpr Name UpdateStatusProfit = "UpdateStatusProfit";
  static constexpr Name OpenIslandManager = "OpenIslandManager";
  static constexpr Name CameraFollow = "CameraFollow";
  static constexpr Name CameraFollowObject = "CameraFollowObject";
  static constexpr Name NextStepTutorial = "NextStepTutorial";
  static constexpr Name CloseAllPopup = "CloseAllPopup";
  static constexpr Name ChangeLanguage = "ChangeLanguage";
  static constexpr Name ShowDetailEpic = "ShowDetailEpic";
  static constexpr Name GuestInQueueEvent = "GuestInQueueEvent";
  static constexpr Name GuestOutQueueEvent = "GuestOutQueueEvent";
  static constexpr Name FinishViewAds = "FinishViewAds";
  static constexpr Name StartViewAds = "StartViewAds";
  // Runs the list of EventUpgradeSecurityCarParking. EventCallship has a list with the same field
  // name, but that one answers CallShip.
  static constexpr Name UpgradeSecurity = "UpgradeSecurity";
  static constexpr Name UpgradeCamera = "UpgradeCamera";
  static constexpr Name SpawnGuestForTutorial = "SpawnGuestForTutorial";
  static constexpr Name CheckAdsFreeCheckIn = "CheckAdsFreeCheckIn";
  static constexpr Name OpenViewAdsPopup = "OpenViewAdsPopup";
  static constexpr Name EventOpenRatePopup = "EventOpenRatePopup";
  static constexpr Name UpdateListEpicData = "UpdateListEpicData";
  static constexpr Name SpawnEpic = "SpawnEpic";
  static constexpr Name GoFishingEvent = "GoFishingEvent";
  // Sent by both EventIncreaseMoney and FishStoreEvent. The payload is a Vec3 if the sender has a
  // moneyTextPos and is absent otherwise, so a listener has to cope with both forms.
  static constexpr Name IncreaseAdditionalMoney = "IncreaseAdditionalMoney";
  // ChickenStoreSendEvent sends this without a payload, as it has no place for a money text.
  static constexpr Name GoCatchChickenEvent = "GoCatchChickenEvent";
  static constexpr Name EventActiveRateModel = "EventActiveRateModel";
  // Carries an optional Vec3, on the same terms as IncreaseAdditionalMoney.
  static constexpr Name BreakEggEvent = "BreakEggEvent";
  static constexpr Name ResortQuestCase1 = "ResortQuestCase1";
  static constexpr Name ResortQuestCase2MoveCenter = "ResortQuestCase2MoveCenter";
  static constexpr Name ResortQuestCase2MoveLeft = "ResortQuestCase2MoveLeft";
  static constexpr Name ResortQuestCase2MoveRight = "ResortQuestCase2MoveRight";
  static constexpr Name CallShip = "CallShip";
  // EventShowConstructionInfoPopup sends this text as it stands, underscore included, with the
  // construction type as payload. Every such component hears it whatever the type, which is how
  // one open popup blocks taps on the other constructions.
  static constexpr Name OpenPopupConstruction = "OpenPopupConstruction_";
  // Has to follow each opening: until it arrives, EventShowConstructionInfoPopup takes a popup to
  // be open and ignores taps.
  static constexpr Name ClosePopupConstruction = "ClosePopupConstruction";
  static constexpr Name OpenShortStats = "OpenShortStats";
  static constexpr Name OpenDialog = "OpenDialog";

  // Stored keys, and the beginnings of those that exist once for each construction, booth, quest or figure.
  static constexpr Name IsGameBuiled = "IsGameBuiled";
  // For stored keys the text is what counts. A constant can be renamed freely, but after a change
  // of text the value saved under the old one is no longer found.
  static constexpr Name TimeEventUserPlay = "TimeEventUserPlay";
  static constexpr Name TimeOpenDay = "TimeOpenDay";
  static constexpr Name FpsSetting = "FpsSetting";
  static constexpr Name AmountOpenPopupRate = "AmountOpenPopupRate";
  static constexpr Name AmountSubmitRate = "AmountSubmitRate";
  static constexpr Name AmountOpenModelRate = "AmountOpenModelRate";
  static constexpr Name CurrentParkSpacing = "CurrentParkSpacing";
  // The Quest keys are separate entries, so writing one leaves its plain counterpart as it was.
  static constexpr Name CurrentParkSpacingQuest = "CurrentParkSpacingQuest";
  static constexpr Name TimeUserPlayInDay = "TimeUserPlayInDay";
  static constexpr Name CurrentLevelRestroom = "CurrentLevelRestroom";
  static constexpr Name CurrentToilet = "CurrentToilet";
  static constexpr Name TimeRevenue = "TimeRevenue";
  static constexpr Name AmountUserViewAds = "AmountUserViewAds";
  static constexpr Name AmountUserViewAdsInDay = "AmountUserViewAdsInDay";
  static constexpr Name AmountTapBuildingFishing = "AmountTapBuildingFishing";
  static constexpr Name TotalMoney = "TotalMoney";
  static constexpr Name TotalGold = "TotalGold";
  // Stored apart from IsUpgradeSecurityGuard, so either flag can be set without the other.
  static constexpr Name IsUpgradeSecurityCamera = "IsUpgradeSecurityCamera";
  static constexpr Name IsHandSkipTutAppear = "IsHandSkipTutAppear";
  // Common::IsSkipTut has the same name but lives in memory; Common::ResetAll clears that flag and
  // does not touch the value stored here.
  static constexpr Name IsSkipTut = "IsSkipTut";
  static constexpr Name IsActiveRateModel = "IsActiveRateModel";
  static constexpr Name IsShowedNotificationBuildingSkipTut = "IsShowedNotificationBuildingSkipTut";
  static constexpr Name IsShowedNotificationCarParkSkipTut = "IsShowedNotificationCarParkSkipTut";
  static constexpr Name IsShowedNotificationTicketSkipTut = "IsShowedNotificationTicketSkipTut";
  static constexpr Name IsShowedNotificationGameSkipTut = "IsShowedNotificationGameSkipTut";
  static constexpr Name IsUpgradeSecurityGuard = "IsUpgradeSecurityGuard";
  static constexpr Name IsRated = "IsRated";
  // This key and the next two all spell Tutoria without its last letter, and existing saves hold
  // their flags under that spelling.
  static constexpr Name IsTutoriaShowed = "IsTutoriaShowed";
  static constexpr Name IsTutoriaBuildNewGameShowed = "IsTutoriaBuildNewGameShowed";
  static constexpr Name IsTutoriaBuildNewIslandShowed = "IsTutoriaBuildNewIslandShowed";
  static constexpr Name IsMarketingCampaignRunning = "IsMarketingCampaignRunning";
  static constexpr Name IsSoundOn = "IsSoundOn";
  static constexpr Name IsMusicOn = "IsMusicOn";
  static constexpr Name CurrentAmountEntranceTicket = "CurrentAmountEntranceTicket";
  static constexpr Name CurrentCameraMoveToShip = "CurrentCameraMoveToShip";
  static constexpr Name CurrentAmountEntranceTicketQuest = "CurrentAmountEntranceTicketQuest";
  static constexpr Name TimeStartMarketingCampaign = "TimeStartMarketingCampaign";
  static constexpr Name TimeOpenApp = "TimeOpenApp";
  static constexpr Name Language = "Language";
  static constexpr Name TimeExitApp = "TimeExitApp";
  static constexpr Name TimeQuestDaily = "TimeQuestDaily";
  static constexpr Name CurrentAmountIsland = "CurrentAmountIsland";
  static constexpr Name IdMarketingCampaignRunning = "IdMarketingCampaignRunning";
  static constexpr Name LevelTicketPrice = "LevelTicketPrice";
  // Quest stands in the middle here, so this key cannot be made by appending Quest to
  // LevelTicketPrice, as works for Visitor and LevelSeat.
  static constexpr Name LevelQuestTicketPrice = "LevelQuestTicketPrice";
  static constexpr Name Visitor = "Visitor";
  static constexpr Name VisitorQuest = "VisitorQuest";
  static constexpr Name LevelSeat = "LevelSeat";
  static constexpr Name LevelSeatQuest = "LevelSeatQuest";
  // The text is AmoutQueue, while LevelQueueQuest matches its constant. Code that builds one key
  // from the other would miss the saved level.
  static constexpr Name LevelQueue = "AmoutQueue";
  static constexpr Name LevelQueueQuest = "LevelQueueQuest";
  // LevelTicketPrice and LevelTicketQuest begin with this text too, so a search by beginning alone
  // would also match them.
  static constexpr Name LevelTicket = "LevelTicket";
  static constexpr Name LevelTicketQuest = "LevelTicketQuest";
  static constexpr Name EpicFragments = "EpicFragments";
  static constexpr Name IsFirstBuildConstruction = "IsFirstBuildConstruction";
  static constexpr Name QuestData = "QuestData";
  static constexpr Name QuestShow = "QuestShow";
  static constexpr Name QuestDaily = "QuestDaily";

  // Pools.
  static constexpr Name Guest = "Guest";
  static constexpr Name Car = "Car";
  static constexpr Name BubbleText = "BubbleText";

  /// From a guest's feet to where effects appear above the head.
  static constexpr Vec3 OffSetHumanEffect{0, 2, 0};
  /// The booster of the older generation whose offer is open.
  static inline cove::AdsType AdsType = cove::AdsType::NONE;
};

}  // namespace cove
