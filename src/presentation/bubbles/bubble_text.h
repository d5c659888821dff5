#pragma once

#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace cove {

class Image;
class Text;

/// A pooled speech bubble, which types its line, follows the speaker and fades away.
class BubbleText final : public Component {
 public:
  /// How long a line stays, for each of its characters.
  static constexpr float timePerCharacter = 0.16F;

  void ActiveBubbleText(std::string content, Object* pos, float timeDelay);
  /// Fades in, and `timeDelay` later out again.
  void EnableText(float timeDelay);
  /// Fades out and returns to the pool.
  void DisableText();
  void ReturnToPool();
  /// Types it out.
  void SetText(std::string content);
  void SetPos(Object* target) { _target = target; }
  void ClearText() const;
  /// A point of the world on the screen.
  static Vec3 ConvertPos(Vec3 point);

  void Describe(Fields& fields) override;

 private:
  void OnFrame() override;
  Phase FramePhase() const override { return Phase::Constraints; }
  Routine Type(std::string content);
  void Fade(float opacity) const;

  Handle<Text> _text;
  Handle<Image> _bgImage;
  Handle<Object> _target;
};

}  // namespace cove
