#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "engine/text/localization.h"
#include "state/kinds.h"

namespace cove {

/// The integers of a text such as "5 10 25"; nothing unless it is just such numbers with single blanks between.
std::optional<std::vector<int>> ParseIntegers(std::string_view text);

/// One quest and its ladder. The three texts hold one integer for each level.
struct QuestItemData {
  ConstructionType constructionType{};
  QuestType questType{};
  TextKey title;
  TextKey description;
  std::string target;
  /// 1 pays money, any other number gold.
  std::string rewardType;
  std::string reward;

  void Describe(Fields& fields);
};

struct QuestData final : Asset {
  std::vector<QuestItemData> lstQuest;

  void Describe(Fields& fields) override;
};

/// One daily quest. The three texts hold one integer each.
struct QuestItemDailyData {
  QuestType questType{};
  TextKey title;
  TextKey description;
  std::string target;
  std::string rewardType;
  std::string reward;

  void Describe(Fields& fields);
};

struct QuestDailyData final : Asset {
  std::vector<QuestItemDailyData> lstQuest;

  void Describe(Fields& fields) override;
};

}  // namespace cove
