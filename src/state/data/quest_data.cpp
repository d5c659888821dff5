/*
 * Reads the quests and the daily quests, whose targets and rewards are texts of integers.
 * `ParseIntegers` splits such a text; the checks use its result to refuse malformed ladders, but
 * what is kept is the text itself, so later readers have to parse it again.
 */
#include "state/data/quest_data.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace cove {

// For "5 10" the first pass reads 5 and stops at the blank, and the second reads 10, reaches the
// end and returns both. An empty text, a trailing blank or two blanks in a row give nothing, since
// `from_chars` skips no blanks and then finds no digit. A returned list therefore holds at least
// one number.
std::optional<std::vector<int>> ParseIntegers(std::string_view text) {
  std::vector<int> numbers;
  const char* end = text.data() + text.size();
  for (const char* next = text.data();;) {
    // The new element is the place that `from_chars` writes to. If reading fails, the whole list
    // is dropped with it.
    const auto [stop, error] = std::from_chars(next, end, numbers.emplace_back());
    if (error != std::errc() || (stop != end && *stop != ' ')) return std::nullopt;
    if (stop == end) return numbers;
    next = stop + 1;
  }
}

void QuestItemData::Describe(Fields& fields) {
  fields.Required("constructionType", constructionType);
  fields.Required("questType", questType);
  fields.Required("title", title);
  fields.Required("description", description);
  fields.Required("target", target);
  fields.Required("rewardType", rewardType);
  fields.Required("reward", reward);

  const auto targets = ParseIntegers(target);
  const auto kinds = ParseIntegers(rewardType);
  const auto rewards = ParseIntegers(reward);
  // The checks below dereference all three results, so this one has to come first.
  fields.Expect(targets && kinds && rewards, "a ladder is written as integers with single blanks between");
  fields.Expect(kinds->size() == targets->size() && rewards->size() == targets->size(),
                "each target needs one reward and its kind");
  // Equal neighbours pass, as in "5 5 10". Because the targets are in order, testing the first for
  // a negative value covers the rest; rewards may go up and down, so their minimum is tested
  // instead.
  fields.Expect(std::ranges::is_sorted(*targets), "the targets must rise");
  fields.ExpectAt("target", targets->front() >= 0, "a target cannot be below 0");
  fields.ExpectAt("reward", std::ranges::min(*rewards) >= 0, "a reward cannot be below 0");
}

void QuestData::Describe(Fields& fields) {
  fields.Required("lstQuest", lstQuest);

  std::set<std::pair<ConstructionType, QuestType>> seen;
  for (const QuestItemData& quest : lstQuest) {
    // The pair must be unique, not its halves: two constructions may have quests of the same type.
    fields.Expect(seen.emplace(quest.constructionType, quest.questType).second, "a quest is listed twice");
  }
}

void QuestItemDailyData::Describe(Fields& fields) {
  fields.Required("questType", questType);
  fields.Required("title", title);
  fields.Required("description", description);
  fields.Required("target", target);
  fields.Required("rewardType", rewardType);
  fields.Required("reward", reward);

  for (const auto& [name, text] : {std::pair("target", target), std::pair("reward", reward)}) {
    const auto numbers = ParseIntegers(text);
    // "5 10" parses, but is refused here because a daily quest has no ladder.
    fields.Expect(numbers && numbers->size() == 1, "a target or reward is written as one integer");
    fields.ExpectAt(name, numbers->front() >= 0, "a target or reward cannot be below 0");
  }
}

void QuestDailyData::Describe(Fields& fields) { fields.Required("lstQuest", lstQuest); }

}  // namespace cove
