/*
 * Checks how GameDataManager's static values travel between memory and the save: read and mended
 * at the start, written after a change, and cleared for an unfinished tutorial or a new island.
 * Most changes reach the save with the next frame, but money and the car park's level wait for
 * another write, a pause, a loss of focus or the save every thirty game seconds. Tests fill
 * save.values or dataChanges before StartPark, which reads them. Faulty content data, unlike a
 * damaged save, stops the start with a message.
 */
#include "state/game_data_manager.h"

#include <limits>

#include "engine/core/clock.h"
#include "engine/machine/store.h"
#include "state/data/game_in_park_data.h"
#include "state/economy_manager.h"
#include "state/messages.h"
#include "support/state_test.h"

namespace cove {
namespace {

using enum ConstructionType;
using Data = GameDataManager;
using testing::IsSupersetOf;
using GameDataManagerTest = StateTest;

TEST_F(GameDataManagerTest, AnUnfinishedTutorialStartsAgainFromTheDefaults) {
  // Assigning the whole map leaves out IsTutoriaShowed, so the tutorial counts as unfinished.
  // Money is stored as text, gold as an integer.
  save.values = {{"TotalMoney", "9000"}, {"TotalGold", 7}, {"Language", "Thai"}, {"IsGameBuiledWHEEL", 1}};
  StartPark();
  Frames();

  // The comparison is exact: the old gold, language and wheel must be gone, and these four keys
  // are all that the save holds. Other defaults, such as the one booth, exist only in memory.
  EXPECT_EQ(
      save.values,
      (StoredValues{
          {"TotalMoney", "200"}, {"CurrentParkSpacing", 0}, {"CurrentParkSpacingQuest", 0}, {"TimeUserPlayInDay", 0}}));
  EXPECT_EQ(Data::totalGold, 0);
  EXPECT_EQ(Data::currentAmountEntranceTicket, 1);
  EXPECT_EQ(Data::currentToilet, 1);
  EXPECT_TRUE(Data::isSoundOn && Data::isMusicOn && !Data::isTutorialShowed);
  EXPECT_EQ(Data::timeExitApp.Get(), "2027-01-01T12:00:00+00:00");
  EXPECT_TRUE(Data::IsGameBuilded(ROLLER_COASTER) && !Data::IsGameBuilded(WHEEL));
}

TEST_F(GameDataManagerTest, ADevelopmentSwitchKeepsTheStore) {
  save.values = {{"TotalGold", 7}};
  // With this switch the missing tutorial key does not clear the store, and the tutorial counts as
  // shown.
  dataChanges = "data.isDisableTutorial = true";
  StartPark();
  EXPECT_TRUE(Data::isTutorialShowed);
  EXPECT_EQ(Data::totalGold, 7);
}

TEST_F(GameDataManagerTest, WritesMostKeysAtOnceAndTheRestWithThemOrEveryThirtyGameSeconds) {
  StartPark();
  Data::totalGold += 5;
  Data::isTutorialBuildNewGameShowed = true;
  Data::SetLevelQueueConstruction(UpDownGame, 2);
  Data::SetLevelQuest(CAR_PARK, QuestType::VISITOR, 3);
  Data::SetLevelQuestEntranceTicket(1, 4);
  Data::SetAmountUserViewAds(AdsType::INVESTOR, 6);
  // The sum needs 17 digits; a shorter text would read back as a different number.
  Data::totalMoney = 0.1 + 0.2;
  Data::currentLevelParkSpacing = 2;
  EXPECT_EQ(Bus().SentCount("EventTotalGemChange"), 1);
  EXPECT_EQ(Bus().SentCount("EventTotalMoneyChange"), 1);
  // What a frame spent or earned goes into the same commit as what it wrote.
  Frames();
  // The odd spellings, such as AmoutQueue, are part of the save's format: a changed key would no
  // longer find the value that a player has stored.
  EXPECT_THAT(save.values, IsSupersetOf(StoredValues{{"TotalGold", 5},
                                                     {"IsTutoriaBuildNewGameShowed", 1},
                                                     {"AmoutQueueUpDownGame", 2},
                                                     {"QuestDataCAR_PARKVISITOR", 3},
                                                     {"LevelTicketQuest1", 4},
                                                     {"AmountUserViewAdsINVESTOR", 6},
                                                     {"TotalMoney", "0.30000000000000004"},
                                                     {"CurrentParkSpacing", 2}}));

  // Alone, they wait for the save, which also notes the time as the exit time.
  Data::totalMoney = 7;
  Data::currentLevelParkSpacing = 1;
  // 29 game seconds stay below the thirty. At scale 0 the next five seconds do not count, and the
  // last 1.1 take the total to 30.1, which brings the save.
  Wait(29);
  Time().SetScale(0);
  Wait(5);
  EXPECT_THAT(save.values,
              IsSupersetOf(StoredValues{{"TotalMoney", "0.30000000000000004"}, {"CurrentParkSpacing", 2}}));
  EXPECT_FALSE(save.values.contains("TimeExitApp"));
  Time().SetScale(1);
  Wait(1.1);
  EXPECT_THAT(save.values, IsSupersetOf(StoredValues{{"TotalMoney", "7"}, {"CurrentParkSpacing", 1}}));
  EXPECT_EQ(save.values.at("TimeExitApp"), StoredValue(device.Now().ToText()));
  StartPark();
  EXPECT_EQ(Data::totalMoney, 7);
  EXPECT_EQ(Data::currentLevelParkSpacing, 1);
}

TEST_F(GameDataManagerTest, SavesOnPauseOrFocusLossAndReloadsOnAReturnWithoutNetwork) {
  files["scenes/loading.lua"] = R"(return Scene { name = "Loading" })";
  StartPark();
  Data::totalMoney = 1e30;
  engine->SetPaused(true);
  // No frame runs between the pause and this check: the save has to be written within the call,
  // since a paused app may be ended without another frame.
  EXPECT_EQ(save.values["TotalMoney"], StoredValue("1e+30"));
  engine->SetPaused(false);
  Frames();
  Data::totalMoney = 2e30;
  engine->SetFocused(false);
  EXPECT_EQ(save.values["TotalMoney"], StoredValue("2e+30"));
  engine->SetFocused(true);
  Frames();
  EXPECT_EQ(TheWorld().SceneName(), "Test");

  // However the platform reports the way back, it is one return.
  device.isOnline = false;
  // Both the pause and the loss of focus must be undone before the return counts. After the first
  // of the two the scene stays, and the loop takes them in either order.
  for (const bool pausedFirst : {true, false}) {
    StartPark();
    engine->SetFocused(false);
    engine->SetPaused(true);
    pausedFirst ? engine->SetPaused(false) : engine->SetFocused(true);
    Frames();
    EXPECT_EQ(TheWorld().SceneName(), "Test") << "back halfway";
    pausedFirst ? engine->SetFocused(true) : engine->SetPaused(false);
    Frames();
    EXPECT_EQ(TheWorld().SceneName(), "Loading");
  }
}

TEST_F(GameDataManagerTest, NeverSavesMoneyThatIsNotReal) {
  StartPark();
  // While the flag is set, a read gives this huge number, but SaveData does not store it and the
  // real 200 comes back afterwards.
  Common::IsInfinityMoney = true;
  EXPECT_EQ(Data::totalMoney, 1.79769313486231e300);
  Data::SaveData();
  Common::IsInfinityMoney = false;
  EXPECT_EQ(Data::totalMoney, 200);

  // An infinite amount is kept out of the store too, which goes on holding the last real one.
  Data::totalMoney = std::numeric_limits<double>::infinity();
  Data::SaveData();
  EXPECT_EQ(TheStore().GetString("TotalMoney"), "200");
}

TEST_F(GameDataManagerTest, AReloadKeepsTheFirstManagerAndForgetsTheOldPark) {
  StartPark();
  Frames();
  const Data* first = Data::Instance;
  // This amount is not saved before the reload, so the money comes back as the stored 200 although
  // the manager is the same object.
  Data::totalMoney = 999;
  Common::AmountCarOccupied = EconomyManager::UserInQueue = 3;
  Common::IsBoostFreeCheckIn.Set(true);
  Common::PopupAdsOfflineOpen = Common::IsUseMachine = Common::IsResetIsland = true;
  Common::LstBtnClose.emplace_back();
  Bus().Listen("Anything", Owner::None(), [] {}, Takes::Now);

  ReloadPark();
  Frames();
  EXPECT_THAT(FindAllByType<Data>(), testing::ElementsAre(first));
  EXPECT_EQ(FindAllByType<EconomyManager>().size(), 1U);
  EXPECT_EQ(Data::totalMoney, 200);
  // The ownerless listener is gone too, and the manager that survives has left none of its own.
  EXPECT_EQ(Bus().ListenerCount(), 0U);
  EXPECT_EQ(Common::AmountCarOccupied + EconomyManager::UserInQueue, 0);
  EXPECT_FALSE(Common::IsBoostFreeCheckIn.Get() || Common::PopupAdsOfflineOpen || Common::IsUseMachine);
  EXPECT_TRUE(Common::LstBtnClose.empty());
  // Of the flags set above, this one alone outlives the reload.
  EXPECT_TRUE(Common::IsResetIsland);
}

TEST_F(GameDataManagerTest, MendsEachDamagedValueAndKeepsTheRest) {
  // Text that is no number, or an infinite amount, falls back on the default; a number out of
  // range goes to the nearest limit, so 9 islands become 3 and -5 money becomes 0. The tutorial
  // flag becomes 1 in both of its cases.
  const std::tuple<std::string, StoredValue, StoredValue> cases[] = {
      {"TotalMoney", "lots", "200"},
      {"TotalMoney", "inf", "200"},
      {"TotalMoney", "1e999", "200"},
      {"TotalMoney", "-1e300", "0"},
      {"TotalMoney", -5, "0"},
      {"IsTutoriaShowed", "yes", 1},
      {"IsTutoriaShowed", -1, 1},
      {"CurrentAmountIsland", 9, 3},
      {"CurrentAmountIsland", "two", 1},
      {"CurrentParkSpacing", 7, 2},
      {"CurrentAmountEntranceTicket", 0, 1},
      {"CurrentToilet", 4, 3},
      {"IdMarketingCampaignRunning", -1, 0},
      {"LevelTicketPriceWHEEL", 20, 19},
      {"LevelSeatWHEEL", 3, 2},
      {"AmoutQueueBALLOON", -2, 0},
      {"LevelTicket2", 10, 9},
      {"EpicFragmentsGAME_REDUCE_COSTWHEEL", 6, 5},
      {"QuestDataROLLER_COASTERLEVEL", 3, 2},
  };
  for (const auto& [key, damaged, mended] : cases) {
    // Each case gets a new recorder, as exactly one line may be logged and it has to name the key.
    const LogRecorder log;
    save.values = {{"IsTutoriaShowed", 1}, {"TotalGold", 7}};
    // Set last, so that a case on IsTutoriaShowed replaces the 1 above. The gold staying at 7
    // shows that one damaged value does not clear the rest.
    save.values[key] = damaged;
    StartPark();
    Frames();
    EXPECT_EQ(save.values[key], mended) << key;
    EXPECT_EQ(Data::totalGold, 7) << key;
    EXPECT_THAT(log.Lines(), testing::ElementsAre(testing::HasSubstr(key)));
  }
}

TEST_F(GameDataManagerTest, SizesAndAvailableAttractionsFollowTheState) {
  StartPark();
  Data::SetLevelSeatConstruction(WHEEL, 2);
  Data::SetLevelQueueConstruction(WHEEL, 3);
  Data::currentLevelParkSpacing = 1;
  EXPECT_EQ(Data::GetAmountSeatConstruction(WHEEL), 12);
  EXPECT_EQ(Data::GetTotalSeatsOfConstruction(WHEEL), 3);
  EXPECT_EQ(Data::GetAmountQueueConstruction(WHEEL), 7);
  EXPECT_EQ(Data::GetAmountCarSpacing(), 6);
  EXPECT_EQ(Data::GetPriceUpgradeCarParkSpacing(), "200");
  EXPECT_EQ(Data::GetGameInParkDataFromConstructionType(RESTROOM), nullptr);

  EXPECT_EQ(Data::LstGameInParkAvailable.size(), 2U);
  // The list follows the number of islands at once, without a reload: one more island adds the
  // balloon at its end.
  ++Data::currentAmountIsland;
  ASSERT_EQ(Data::LstGameInParkAvailable.size(), 3U);
  EXPECT_EQ(Data::LstGameInParkAvailable.back()->constructionType, BALLOON);
}

TEST_F(GameDataManagerTest, ANewIslandResetsTheParkAndNothingElse) {
  const StoredValues reset = {
      {"IsGameBuiledWHEEL", 0},         {"LevelTicketPriceWHEEL", 0},  {"LevelSeatWHEEL", 0},
      {"AmoutQueueWHEEL", 0},           {"LevelTicket2", 0},           {"CurrentAmountEntranceTicket", 1},
      {"CurrentLevelRestroom", 1},      {"CurrentToilet", 0},          {"CurrentParkSpacing", 0},
      {"IsUpgradeSecurityCamera", 0},   {"IsUpgradeSecurityGuard", 0}, {"TimeRevenue", 0},
      {"IsMarketingCampaignRunning", 0}};
  // Each key starts one above its reset value, so a key that the reset passes over shows up as a
  // difference.
  for (const auto& [key, value] : reset) save.values[key] = std::get<int>(value) + 1;
  StoredValues kept = {
      {"TimeStartMarketingCampaign", "then"}, {"Language", "Thai"}, {"IsFirstBuildConstructionWHEEL", 0}};
  // Gold, islands, quest records, visitors and fragments belong to the player and not to the park.
  // The campaign's number and start time stay as well, though the campaign itself stops.
  for (const char* key :
       {"TotalGold", "CurrentAmountIsland", "LevelQuestTicketPriceWHEEL", "LevelSeatQuestWHEEL", "LevelQueueQuestWHEEL",
        "LevelTicketQuest2", "CurrentParkSpacingQuest", "CurrentAmountEntranceTicketQuest", "VisitorWHEEL",
        "VisitorQuestWHEEL", "QuestDataROLLER_COASTERLEVEL", "AmountUserViewAdsINVESTOR", "EpicFragmentsSERVICE_SUSHI",
        "IdMarketingCampaignRunning"}) {
    kept[key] = 2;
  }
  save.values.insert(kept.begin(), kept.end());
  save.values["QuestShow"] = "4+0";
  StartPark();
  Common::IsBoostRevenue = true;
  Common::IsBoostSpeedGameInPark.Set(true);

  Data::ClearAllStateBuildNewIsLand();
  Data::SetupDataBuildNewIsLand();
  // No money event goes out, even though the new park starts with 500 to 999.
  EXPECT_EQ(Bus().SentCount(ConstString::EventTotalMoneyChange), 0);
  EXPECT_FALSE(Common::IsBoostRevenue || Common::IsBoostSpeedGameInPark.Get());
  ReloadPark();

  EXPECT_THAT(save.values, IsSupersetOf(reset));
  EXPECT_THAT(save.values, IsSupersetOf(kept));
  EXPECT_EQ(save.values["QuestShow"], StoredValue(""));
  EXPECT_THAT(Data::totalMoney.Get(), testing::AllOf(testing::Ge(500), testing::Le(999)));
  EXPECT_EQ(Data::GetListGameInParkActive().size(), 1U);
}

TEST_F(GameDataManagerTest, FaultyDataStopsTheStart) {
  // Each pair is a change to the data and a part of the message it must cause. Lists are counted
  // from 1 in both. Texts that hold several numbers are checked as well: two blanks in a row are
  // refused, and so is one reward for two targets.
  const std::pair<std::string, std::string> cases[] = {
      {"wheel.priceBuilding = 'dear'", "the text of a number"},
      {"wheel.constructionType = 'BALLOON'", "two attractions are of one kind"},
      {"wheel.multiplierData.lstMultiplier = { 1 }", "each development needs one multiplier"},
      {"data.restroomData.MaxToilet = 4", "each toilet needs a price"},
      {"data.questData.lstQuest[1].target = '3  6'", "single blanks"},
      {"data.questData.lstQuest[1].reward = '100'", "each target needs one reward"},
      // A price, a duration or a count that cannot be right.
      {"wheel.priceBuilding = '-4000'", "GameInParkData > priceBuilding: expected the text of a price of 0 or more"},
      {"wheel.LevelUpgradeData.lstPriceUpgradeQueue[2] = '-40'", "lstPriceUpgradeQueue > item 2: expected the text"},
      {"wheel.LevelUpgradeData.lstPriceUpgradeSeatsData[1].price = '-100'", "price: a price cannot be below 0"},
      {"wheel.seatsDefault = -4", "seatsDefault: expected 0 or more, found the number -4"},
      {"data.restroomData.LstPriceToilet[3] = -30", "LstPriceToilet > item 3: expected 0 or more"},
      {"data.ticketBuildingData.lstTicketBuilding[2].PriceBuild = -500", "PriceBuild: expected 0 or more"},
      {"data.islandData.lstIslandData[2].price = -8000", "price: expected 0 or more"},
      {"data.lstMarketingCampaignData.lstMarketingCampaignData[1].timeCampain = -1", "timeCampain: expected 0"},
      {"data.adsBoosterData.timeRevenue = -120", "timeRevenue: expected 0 or more"},
      {"data.epicMachineData.lstMachineData[1].price = -120", "price: expected 0 or more"},
      {"data.epicMachineData.lstMachineData[2].NormalEpic = -4", "NormalEpic: expected 0 or more"},
      {"data.carParkContent.guardCameraPrice = -900", "guardCameraPrice: expected 0 or more"},
      {"data.questData.lstQuest[1].reward = '100 -5'", "reward: a reward cannot be below 0"},
  };
  for (const auto& [change, fault] : cases) {
    // Replaces the change before it, so each start has a single fault. The message must begin with
    // the data file's name, which tells whoever edits the data where to look.
    dataChanges = change;
    const std::string message = StartFault(WithManagers(""));
    EXPECT_THAT(message, testing::HasSubstr(fault));
    EXPECT_THAT(message, testing::StartsWith("lib/test_managers.lua:")) << change;
  }
}

}  // namespace
}  // namespace cove
