#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "state/kinds.h"
#include "state/store/stored.h"

namespace cove {

struct AdsBoosterData;
struct CarParkContent;
struct EpicMachineData;
struct EpicUpgradeData;
struct GameInParkData;
struct IslandData;
struct ListDialogData;
struct ListGameInParkData;
struct ListMarketingCampaignData;
struct ListTicketBuildingData;
struct QuestDailyData;
struct QuestData;
struct RestroomData;
struct TutorialStepData;

/// The player's stored state and the game's data assets (state/data/). The first one lasts as long as the
/// application; the one that each later park scene brings reloads the state and leaves. It must be the first
/// component of its scene, because it empties the bus.
///
/// Levels count from 0. A name with "Quest" in it is a record: the best ever reached, which a new island keeps.
class GameDataManager final : public Component {
 public:
  static inline Handle<GameDataManager> Instance;
  /// The attractions that the owned islands allow, island by island.
  static std::vector<GameInParkData*> LstGameInParkAvailable;

  ListGameInParkData* lstGameInParkData = nullptr;
  CarParkContent* carParkContent = nullptr;
  ListTicketBuildingData* ticketBuildingData = nullptr;
  ListMarketingCampaignData* lstMarketingCampaignData = nullptr;
  RestroomData* restroomData = nullptr;
  AdsBoosterData* adsBoosterData = nullptr;
  ListDialogData* listDialogData = nullptr;
  IslandData* islandData = nullptr;
  TutorialStepData* tutorialStepData = nullptr;
  EpicUpgradeData* epicUpgradeData = nullptr;
  EpicMachineData* epicMachineData = nullptr;
  QuestData* questData = nullptr;
  QuestDailyData* questDailyData = nullptr;
  /// For development: either one starts the game as if the tutorial were over.
  bool isDisableTutorial = false;
  bool isPassTutorial1 = false;

  // The stored properties; their keys and defaults are in store/properties.cpp.
  /// Every write sends `EventTotalMoneyChange`.
  static Stored<double> totalMoney;
  /// Every write sends `EventTotalGoldChange`.
  static Stored<int> totalGold;

  static Stored<std::string> language;
  static Stored<std::string> fpsSetting;
  static Stored<bool> isSoundOn;
  static Stored<bool> isMusicOn;

  static Stored<bool> isTutorialShowed;
  static Stored<bool> isTutorialBuildNewGameShowed;
  static Stored<bool> isTutorialBuildNewIslandShowed;
  static Stored<bool> isSkipTut;
  static Stored<bool> isHandSkipTutAppear;
  static Stored<bool> isShowedNotificationBuildingSkipTut;
  static Stored<bool> isShowedNotificationCarParkSkipTut;
  static Stored<bool> isShowedNotificationTicketSkipTut;
  static Stored<bool> isShowedNotificationGameSkipTut;

  static Stored<int> currentLevelParkSpacing;
  static Stored<int> currentLevelQuestParkSpacing;
  static Stored<bool> isUpgradeSecurityCamera;
  static Stored<bool> isUpgradeSecurityGuard;
  static Stored<int> currentAmountEntranceTicket;
  static Stored<int> currentAmountEntranceTicketQuest;
  static Stored<int> currentLevelRestroom;
  static Stored<int> currentToilet;
  /// How many islands are owned, and so the index of the next one to buy.
  static Stored<int> currentAmountIsland;

  static Stored<bool> isMarketingCampaignRunning;
  static Stored<int> idMarketingCampaignRunning;
  static Stored<std::string> timeStartMarketingCampaign;
  /// Seconds left of the timed revenue booster.
  static Stored<int> timeRevenue;
  static Stored<int> amountUserViewAds;
  static Stored<int> currentCameraMoveToShip;
  static Stored<std::string> timeExitApp;
  static Stored<std::string> timeQuestDaily;

  static Stored<int> amountOpenPopupRate;
  static Stored<int> amountSubmitRate;
  static Stored<int> amountOpenModelRate;
  static Stored<bool> isRated;
  static Stored<bool> isActiveRateModel;

  static Stored<std::string> timeOpenApp;
  static Stored<int> timeOpenDay;
  static Stored<int> timeUserPlayInDay;
  static Stored<int> timeEventUserPlay;
  static Stored<int> amountUserViewAdsInDay;
  static Stored<int> amountTapBuildingFishing;

  /// Writes the money, the car park's level and record and the play time, and has the store reach the disk.
  static void SaveData();
  /// Takes the present as the time the player left, unless an absence is still on offer: it must stay there to be
  /// offered again. Offline income is paid for the time from then on.
  static void NoteExitTime();

  // The keys that exist once for each construction, booth, quest or booster. They are written at once.
  /// The roller coaster always is.
  static bool IsGameBuilded(ConstructionType type);
  static void SetStateBuildNewGame(ConstructionType type);
  static bool GetIsFirstBuildConstruction(ConstructionType type);
  /// Notes that the first build is over.
  static void SetIsFirstBuildConstruction(ConstructionType type);
  static int GetLevelTicketPriceGame(ConstructionType type);
  static void SetLevelTicketPriceConstruction(ConstructionType type, int level);
  static int GetLevelQuestTicketPriceGame(ConstructionType type);
  static void SetLevelQuestTicketPriceConstruction(ConstructionType type, int level);
  static int GetLevelSeatConstruction(ConstructionType type);
  static void SetLevelSeatConstruction(ConstructionType type, int level);
  static int GetLevelSeatQuestConstruction(ConstructionType type);
  static void SetLevelSeatQuestConstruction(ConstructionType type, int level);
  static int GetLevelQueueConstruction(ConstructionType type);
  static void SetLevelQueueConstruction(ConstructionType type, int level);
  static int GetLevelQueueQuestConstruction(ConstructionType type);
  static void SetLevelQueueQuestConstruction(ConstructionType type, int level);
  static int GetVisitorConstruction(ConstructionType type);
  static void SetVisitorConstruction(ConstructionType type, int visitor);
  static int GetVisitorQuestConstruction(ConstructionType type);
  static void SetVisitorQuestConstruction(ConstructionType type, int visitor);
  static int GetLevelEntranceTicket(int index);
  static void SetLevelEntranceTicket(int index, int level);
  static int GetLevelQuestEntranceTicket(int index);
  static void SetLevelQuestEntranceTicket(int index, int level);
  /// How many of that quest's rewards have been claimed.
  static int GetLevelQuest(ConstructionType type, QuestType quest);
  static void SetLevelQuest(ConstructionType type, QuestType quest, int level);
  static int GetAmountUserViewAds(AdsType type);
  static void SetAmountUserViewAds(AdsType type, int amount);

  /// Null for a kind that is no attraction.
  static GameInParkData* GetGameInParkDataFromConstructionType(ConstructionType type);
  /// The built attractions, in list order.
  static std::vector<GameInParkData*> GetListGameInParkActive();

  // Sizes, from the stored levels and the data. Those of a kind that is no attraction are 0.
  static int GetDefaultSeatsConstruction(ConstructionType type);
  static int GetAmountSeatsUpgradeConstruction(ConstructionType type);
  static int GetAmountSeatConstruction(ConstructionType type);
  /// The number of seat levels, the first included.
  static int GetTotalSeatsOfConstruction(ConstructionType type);
  static int GetDefaultQueueConstruction(ConstructionType type);
  static int GetAmountQueueUpgradeConstruction(ConstructionType type);
  static int GetAmountQueueConstruction(ConstructionType type);
  static int GetAmountCarSpacing();
  static int GetAmountCarUpgrade();
  /// The price text of the next car-park level.
  static const std::string& GetPriceUpgradeCarParkSpacing();
  static int GetAmountUserInShip();

  // The purchase of an island calls both, in this order, and then loads the scene "Loading".
  static void ClearAllStateBuildNewIsLand();
  static void SetupDataBuildNewIsLand();

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

  /// Also keeps the exit time fresh, so that a crash pays no offline income for the time that was played.
  static void SavePeriodically();
  void GetAllData() const;
  static void RebuildGameInParkAvailable();
};

}  // namespace cove
