// The key and the default of every stored property.
#include "engine/core/message_bus.h"
#include "state/common.h"
#include "state/const_string.h"
#include "state/game_data_manager.h"

namespace cove {

namespace {

// For a fresh store only; a new island draws its own amount.
constexpr double kStartingMoney = 200;
// A finite number well below the largest `double`, so adding to it does not overflow to infinity.
constexpr double kInfiniteMoney = 1.79769313486231e300;

// Replaces the amount as it is read, while the stored amount stays what it was.
double ShownMoney(double money) { return Common::IsInfinityMoney ? kInfiniteMoney : money; }
// Carries no amount, so a listener has to read `totalMoney` itself.
void AnnounceMoney() { Bus().Send(ConstString::EventTotalMoneyChange); }
void AnnounceGold() { Bus().Send(ConstString::EventTotalGoldChange); }

}  // namespace

// With `Written::BySave` an assignment reaches the store at the next save, so code that must not
// lose the amount has to call `SaveData`. The two hooks announce a change and swap in the endless
// amount.
Stored<double> GameDataManager::totalMoney(ConstString::TotalMoney, kStartingMoney,
                                           {.written = Written::BySave,
                                            .onWrite = AnnounceMoney,
                                            .onRead = ShownMoney});
// Unlike money, gold does not wait for a save and has no read hook, so `IsInfinityMoney` leaves it
// alone.
Stored<int> GameDataManager::totalGold(ConstString::TotalGold, 0, {.onWrite = AnnounceGold});

// Empty means that no language was chosen; `LoadingAnim` then takes the one that suits the device.
Stored<std::string> GameDataManager::language(ConstString::Language, "");
// A number kept as text. `TargetFps` reads it at the start and fills it in when it holds no
// positive number.
Stored<std::string> GameDataManager::fpsSetting(ConstString::FpsSetting, "");
Stored<bool> GameDataManager::isSoundOn(ConstString::IsSoundOn, true);
Stored<bool> GameDataManager::isMusicOn(ConstString::IsMusicOn, true);

// The new island's reset touches none of the tutorial flags, so what was shown once stays marked
// as shown in the next park.
Stored<bool> GameDataManager::isTutorialShowed(ConstString::IsTutoriaShowed, false);
Stored<bool> GameDataManager::isTutorialBuildNewGameShowed(ConstString::IsTutoriaBuildNewGameShowed, false);
Stored<bool> GameDataManager::isTutorialBuildNewIslandShowed(ConstString::IsTutoriaBuildNewIslandShowed, false);
Stored<bool> GameDataManager::isSkipTut(ConstString::IsSkipTut, false);
Stored<bool> GameDataManager::isHandSkipTutAppear(ConstString::IsHandSkipTutAppear, false);
Stored<bool> GameDataManager::isShowedNotificationBuildingSkipTut(ConstString::IsShowedNotificationBuildingSkipTut,
                                                                  false);
Stored<bool> GameDataManager::isShowedNotificationCarParkSkipTut(ConstString::IsShowedNotificationCarParkSkipTut,
                                                                 false);
Stored<bool> GameDataManager::isShowedNotificationTicketSkipTut(ConstString::IsShowedNotificationTicketSkipTut, false);
Stored<bool> GameDataManager::isShowedNotificationGameSkipTut(ConstString::IsShowedNotificationGameSkipTut, false);

// The level and its quest record both wait for a save, so neither gets into the store ahead of the
// other.
Stored<int> GameDataManager::currentLevelParkSpacing(ConstString::CurrentParkSpacing, 0, {.written = Written::BySave});
Stored<int> GameDataManager::currentLevelQuestParkSpacing(ConstString::CurrentParkSpacingQuest, 0,
                                                          {.written = Written::BySave});
Stored<bool> GameDataManager::isUpgradeSecurityCamera(ConstString::IsUpgradeSecurityCamera, false);
Stored<bool> GameDataManager::isUpgradeSecurityGuard(ConstString::IsUpgradeSecurityGuard, false);
// Starts at 1, the least that `MendStore` allows, since the park opens with one ticket line.
Stored<int> GameDataManager::currentAmountEntranceTicket(ConstString::CurrentAmountEntranceTicket, 1);
Stored<int> GameDataManager::currentAmountEntranceTicketQuest(ConstString::CurrentAmountEntranceTicketQuest, 1);
Stored<int> GameDataManager::currentLevelRestroom(ConstString::CurrentLevelRestroom, 1);
Stored<int> GameDataManager::currentToilet(ConstString::CurrentToilet, 1);
// The hook runs on a write through this property. Writing the key straight to the store would
// leave the list of available attractions as it was.
Stored<int> GameDataManager::currentAmountIsland(ConstString::CurrentAmountIsland, 1,
                                                 {.onWrite = RebuildGameInParkAvailable});

// Ask this before using the campaign's id: the id defaults to 0, which is also a valid row, so it
// cannot tell whether a campaign runs.
Stored<bool> GameDataManager::isMarketingCampaignRunning(ConstString::IsMarketingCampaignRunning, false);
Stored<int> GameDataManager::idMarketingCampaignRunning(ConstString::IdMarketingCampaignRunning, 0);
// Like the other times kept as text, empty until one has been recorded, so a reader must expect
// text that holds no time.
Stored<std::string> GameDataManager::timeStartMarketingCampaign(ConstString::TimeStartMarketingCampaign, "");
// Goes back to 0 with each new island, unlike the play and ad counters below.
Stored<int> GameDataManager::timeRevenue(ConstString::TimeRevenue, 0);
// Shares its base key with the counts per booster, which add the booster's name and are read
// through `GetAmountUserViewAds`.
Stored<int> GameDataManager::amountUserViewAds(ConstString::AmountUserViewAds, 0);
Stored<int> GameDataManager::currentCameraMoveToShip(ConstString::CurrentCameraMoveToShip, 0);
Stored<std::string> GameDataManager::timeExitApp(ConstString::TimeExitApp, "");
Stored<std::string> GameDataManager::timeQuestDaily(ConstString::TimeQuestDaily, "");

Stored<int> GameDataManager::amountOpenPopupRate(ConstString::AmountOpenPopupRate, 0);
Stored<int> GameDataManager::amountSubmitRate(ConstString::AmountSubmitRate, 0);
Stored<int> GameDataManager::amountOpenModelRate(ConstString::AmountOpenModelRate, 0);
Stored<bool> GameDataManager::isRated(ConstString::IsRated, false);
Stored<bool> GameDataManager::isActiveRateModel(ConstString::IsActiveRateModel, false);

Stored<std::string> GameDataManager::timeOpenApp(ConstString::TimeOpenApp, "");
Stored<int> GameDataManager::timeOpenDay(ConstString::TimeOpenDay, 0);
// Waits for a save like the money, whereas `timeEventUserPlay` below does not, so the two can be
// out of step in the store between saves.
Stored<int> GameDataManager::timeUserPlayInDay(ConstString::TimeUserPlayInDay, 0, {.written = Written::BySave});
Stored<int> GameDataManager::timeEventUserPlay(ConstString::TimeEventUserPlay, 0);
Stored<int> GameDataManager::amountUserViewAdsInDay(ConstString::AmountUserViewAdsInDay, 0);
Stored<int> GameDataManager::amountTapBuildingFishing(ConstString::AmountTapBuildingFishing, 0);

}  // namespace cove
