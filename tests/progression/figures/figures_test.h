/*
 * Sets up a small, fixed collection on top of the shipped screens for the figure tests. The
 * constructor fills the virtual files, the data changes and the save; StartScreens then builds the
 * park from them and records the pets that are announced. Tests therefore make their own changes
 * between the two.
 */
#pragma once

#include "engine/machine/store.h"
#include "progression/figures/epic_upgrade_info_popup.h"
#include "progression/figures/epic_upgrade_ui.h"
#include "progression/figures/register_figures.h"
#include "state/const_string.h"
#include "state/messages.h"
#include "support/popup_test.h"
#include "support/shipped_files.h"

namespace cove {

/// The shipped collection and shop, with the coaster built. Its three figures, one of each rarity, and the park's one
/// ("Walker", a common one) take 5 and 10 fragments for 10 and 50 percent.
class FiguresTest : public PopupTest {
 protected:
  FiguresTest() {
    RegisterFigures(registry);
    AddShippedFiles(files, {"scenes/interface/figures/", "prefabs/EpicUpgrade/", "prefabs/eggs/", "models/eggs/",
                            "data/icon_sheets/figures.", "locale/English/figure_screens.", "locale/English/units."});
    // Short texts replace the real figure names, so expectations do not depend on the shipped
    // wording.
    files["locale/English/figures.lua"] =
        "return { pet = 'Pet', walk = 'Walk', reduce_the_upgrade_cost_for = 'Cheaper', increase_the_profit = 'Richer',"
        "increase_speed_of = 'Faster' }";
    files["data/lib/figures.lua"] = R"(return {
      park = { { id = "Walker", kind = "VISITOR_MOVE_FASTER", rarity = "NORMAL" } },
      of = { ROLLER_COASTER = {
        { kind = "GAME_REDUCE_COST", rarity = "NORMAL" }, { kind = "GAME_INCREASE_PROFIT", rarity = "SPECIAL" },
        { kind = "GAME_INCREASE_SPEED", rarity = "COLLECTOR" },
      } },
    })";
    // Gives the figures of both rides and of the park the same two steps. Each model is an object
    // named after its epicType, which is why pets holds names such as "GAME_REDUCE_COST".
    dataChanges += R"(
      for _, list in ipairs { coaster.listEpicGameData, wheel.listEpicGameData, data.epicUpgradeData.lstEpicData } do
        for _, it in ipairs(list) do
          it.lstFragment, it.title, it.description, it.model = { 5, 10 }, "pet", "walk", object(it.epicType) {}
        end
      end )";
    save.values["IsGameBuiledROLLER_COASTER"] = 1;
    frameSeconds = 0.05F;
  }

  // Takes files, save and dataChanges as they stand, so later edits to them miss this start. The
  // pet listeners are attached after three frames and hear only what is announced from then on.
  void StartScreens() {
    StartPark(R"(
      object "SpriteManager" {
        SpriteManager {
          eggNormal = object "Common egg" {}, eggSpecial = object "Rare egg" {},
          eggCollector = object "Collector egg" {}, explosion = object "Explosion" {},
        },
      },
      object "Canvas" {
        Canvas {}, GamePlayUI {},
        require "scenes.interface.display",
        object "ConstructionManager" {
          (require "scenes.interface.figures.collection"), (require "scenes.interface.figures.shop"),
        },
        object "IgnoreClickImg" {},
      })");
    Frames(3);
    // Pets are announced per ride, and only these two rides are listened to.
    for (const ConstructionType ride : {ConstructionType::ROLLER_COASTER, ConstructionType::WHEEL}) {
      const auto keep = [this](const EpicSpawn& pet) { pets.push_back(pet.model.Name()); };
      Bus().Listen(MessageName::SpawnEpic(ride), Owner::None(), keep, Takes::Now);
    }
  }

  /// The models that were announced to the park.
  std::vector<std::string> pets;

 public:
  // A key is "EpicFragments", the kind and the ride; the walker belongs to no ride and its key
  // ends after the kind. The constants are public because egg_machine_test.cpp also reads
  // kComplete outside a fixture.
  static constexpr const char* kCommon = "EpicFragmentsGAME_REDUCE_COSTROLLER_COASTER";
  static constexpr const char* kRare = "EpicFragmentsGAME_INCREASE_PROFITROLLER_COASTER";
  static constexpr const char* kCollector = "EpicFragmentsGAME_INCREASE_SPEEDROLLER_COASTER";
  static constexpr const char* kWalker = "EpicFragmentsVISITOR_MOVE_FASTER";
  // Both steps together: 5 + 10.
  static constexpr int kComplete = 15;
};

}  // namespace cove
