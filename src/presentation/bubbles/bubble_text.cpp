/*
 * Runs one speech bubble through its stay outside the pool. `ActiveBubbleText` starts the typing,
 * places the bubble at its speaker and fades it in; after the delay it fades out, loses its text
 * and goes back. The typing routine and both delays are tied to the object's present use of the
 * pool, not to the component, which serves many lines in turn.
 */
#include "presentation/bubbles/bubble_text.h"

#include <vector>

#include "engine/draw/camera.h"
#include "engine/pool/object_pool.h"
#include "engine/text/text.h"
#include "engine/text/unicode.h"
#include "engine/widgets/image.h"
#include "engine/widgets/widget_tweens.h"
#include "state/util.h"

namespace cove {
namespace {

constexpr float kFadeSeconds = 0.5F;
// A single word of ten letters makes 11 units and takes about 0.66 s, well within the 1.6 s that
// `timePerCharacter` allows it.
constexpr float kSecondsPerUnit = 0.06F;
/// A word that holds this is the code of an emoji, and appears all at once.
constexpr std::string_view kEmojiMark = "U000";

// Splits a line into the pieces that appear one by one. "Go U0001 on" gives " ", "G", "o",
// "U0001", " ", "o", "n": an ordinary word brings a blank before it, even the first, and an emoji
// code brings none.
std::vector<std::string> TypingUnits(std::string_view content) {
  std::vector<std::string> units;
  for (const std::string_view word : Split(content, ' ')) {
    if (word.find(kEmojiMark) != std::string_view::npos) {
      units.emplace_back(word);
      continue;
    }
    units.emplace_back(" ");
    for (std::string& character : SplitCharacters(word)) units.push_back(std::move(character));
  }
  return units;
}

}  // namespace

void BubbleText::Describe(Fields& fields) {
  fields.Required("text", _text);
  fields.Required("bgImage", _bgImage);
}

void BubbleText::ActiveBubbleText(std::string content, Object* pos, float timeDelay) {
  SetText(std::move(content));
  SetPos(pos);
  // Moves the bubble to its speaker now, so it does not start at the place where the pool put it.
  OnFrame();
  EnableText(timeDelay);
}

void BubbleText::EnableText(float timeDelay) {
  Fade(1);
  // Counts from the start of the fade-in, so the bubble is gone `timeDelay` plus `kFadeSeconds`
  // after this call.
  Util::DelayFromSecond(ObjectPool::UseOf(GetObject()), timeDelay, [this] { DisableText(); });
}

void BubbleText::DisableText() {
  Fade(0);
  // Waits exactly as long as the fade takes, so the object is not returned while still visible.
  Util::DelayFromSecond(ObjectPool::UseOf(GetObject()), kFadeSeconds, [this] { ReturnToPool(); });
}

void BubbleText::ReturnToPool() {
  ClearText();
  ObjectPool::Return(GetObject());
}

void BubbleText::SetText(std::string content) {
  StartRoutine(ObjectPool::UseOf(GetObject()), Type(std::move(content)));
}

void BubbleText::ClearText() const { _text->SetText({}); }

Vec3 BubbleText::ConvertPos(Vec3 point) {
  const Camera* camera = Camera::Main();
  return camera != nullptr ? camera->WorldToScreenPoint(point) : Vec3(0);
}

void BubbleText::OnFrame() {
  // Once the target is gone, the bubble stays where it last was and finishes its line there.
  if (_target) GetObject().SetPosition(_target->Position());
}

// Takes the text by value because the routine outlives the call that starts it; a reference could
// dangle after the first wait.
Routine BubbleText::Type(std::string content) {
  std::string typed;
  for (const std::string& unit : TypingUnits(content)) {
    _text->SetText(typed += unit);
    co_await Seconds{kSecondsPerUnit};
  }
}

void BubbleText::Fade(float opacity) const {
  TweenFade(*_bgImage, opacity, kFadeSeconds);
  TweenFade(*_text, opacity, kFadeSeconds);
}

}  // namespace cove
