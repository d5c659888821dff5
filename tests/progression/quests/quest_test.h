#pragma once

#include <string>
#include <string_view>

#include "presentation/register.h"
#include "progression/quests/quest_manager.h"
#include "progression/register.h"
#include "support/shipped_files.h"
#include "support/state_test.h"

namespace cove {

/// The shipped cards and quest popups over the small data of state_test_data.h.
class QuestTest : public StateTest {
 protected:
  QuestTest() {
    RegisterPresentation(registry);
    RegisterProgression(registry);
    AddShippedFiles(files, {"prefabs/Constructions/Quest", "scenes/interface/quests.", "locale/English/quests.",
                            "locale/English/kit."});
    files["locale/English/test.lua"] = "return { goal = 'Goal' }";
  }

  /// `rows` are calls `quest(construction, kind, two targets)`; the first level pays 100 money and the second 5 gold.
  void StartWithQuests(std::string_view rows) {
    dataChanges = fmt::format("data.questData.lstQuest = {{ {} }} ", rows) +
                  "for _, row in ipairs(data.questData.lstQuest) do row.title, row.description = 'goal', 'goal' end ";
    StartPark(R"(
      object "Sprites" {
        SpriteManager {
          lstQuestIcon = { "icons/gift", "icons/quest" }, lstIconRewardQuest = { "icons/money", "icons/gold" },
        },
      },
      object "Quests" { QuestManager {} },
      object "Canvas" {
        Canvas {}, require("scenes.interface.quests").quests, require("scenes.interface.quests").daily,
      })");
    Frames(2);
  }

  static QuestManager& Quests() { return *QuestManager::Instance; }
};

}  // namespace cove
