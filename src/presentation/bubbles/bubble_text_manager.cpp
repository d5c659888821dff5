/*
 * Turns a text key into a spoken line and shows it in a bubble from the pool. The methods for
 * single occasions pass their key to `PrepareData`, which, like `Say`, picks a variant with
 * `ConvertText`, times it with `TimeToRead` and hands both to `ActiveBubbleText`. A blank key, a
 * text without variants, a blank line or a pool that gives nothing ends that path quietly, without
 * a bubble.
 */
#include "presentation/bubbles/bubble_text_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/pool/object_pool.h"
#include "engine/text/unicode.h"
#include "presentation/bubbles/bubble_text.h"
#include "state/const_string.h"

namespace cove {
namespace {

constexpr float kBubbleScale = 0.6F;

}  // namespace

void BubbleTextManager::Describe(Fields& fields) {
  fields("keyOfAngyTicketEntrance", _keyOfAngyTicketEntrance);
  fields("keyOfAngyNoSlotToPlay", _keyOfAngyNoSlotToPlay);
  fields("keyOfHappyAfterPlay", _keyOfHappyAfterPlay);
  fields("keyOfWC", _keyOfWC);
  fields("keyOfVip", _keyOfVip);
  fields("keyOfChickman", _keyOfChickman);
  fields("keyOfFishStore", _keyOfFishStore);
  fields("keyOfDino", _keyOfDino);
}

void BubbleTextManager::OnCreate() {
  // The first manager keeps the place; a later one does not replace it while it exists.
  if (!instance) instance = this;
}

std::optional<std::string> BubbleTextManager::ConvertText(std::string_view key) {
  if (Trim(key).empty()) return std::nullopt;
  // `pieces` holds views into this string, so it must stay alive until the chosen one is copied.
  const std::string text = Localize(Trim(key));
  const std::vector<std::string_view> pieces = Split(text, '-');
  if (pieces.size() < 2) return std::nullopt;
  // Skips piece 0, which is whatever stands before the first dash. "-Hi-Hello" splits into "",
  // "Hi" and "Hello", so the index is 1 or 2. A dash inside a line would split it too.
  return std::string(pieces[1 + Random().Index(pieces.size() - 1)]);
}

float BubbleTextManager::TimeToRead(std::string_view text) {
  return static_cast<float>(CountCharacters(text)) * BubbleText::timePerCharacter;
}

void BubbleTextManager::PrepareData(Object* target, std::string_view key) const {
  if (const std::optional<std::string> line = ConvertText(key)) ActiveBubbleText(*line, target, TimeToRead(*line));
}

std::optional<float> BubbleTextManager::Say(Object* target, std::string_view key) const {
  const std::optional<std::string> line = ConvertText(key);
  if (!line) return std::nullopt;
  // For " Hi " this counts two characters and gives 0.32 s, where `PrepareData` counts four and
  // gives 0.64 s.
  const float seconds = TimeToRead(Trim(*line));
  ActiveBubbleText(*line, target, seconds);
  return seconds;
}

void BubbleTextManager::ActiveBubbleText(std::string_view text, Object* target, float timeDelay) const {
  if (Trim(text).empty()) return;
  Object* object = ObjectPool::Take(ConstString::BubbleText, Vec3(0));
  if (object == nullptr) return;
  object->SetParent(&GetObject());
  // Rotation and scale are relative to the parent, so they are set after it. The position is left
  // to the bubble, which follows its target.
  object->SetLocalRotation(kNoRotation);
  object->SetLocalScale(Vec3(kBubbleScale));
  if (auto* bubble = object->Get<BubbleText>()) bubble->ActiveBubbleText(std::string(Trim(text)), target, timeDelay);
}

void BubbleTextManager::AngryNoSlotToPlay(Object* target) const {
  LogDebug("message key no slot");
  PrepareData(target, _keyOfAngyNoSlotToPlay);
}

}  // namespace cove
