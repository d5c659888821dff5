#pragma once

#include <string_view>
#include <vector>

#include "engine/pointer/handlers.h"
#include "engine/scene/component.h"
#include "engine/text/localization.h"

// Components that choose what the people and dinosaurs of the park say. All are silent without a `BubbleTextManager`.
namespace cove {

/// Has a guest wish for the next attraction.
class BubbleTextBuildNewGame final : public Component {
 public:
  void ActiveBubblBuildNewGame(Object* target) const;

  void Describe(Fields& fields) override { fields("keys", _keys); }

 private:
  /// Two for the first island, before and after its second attraction is built; then one for each island.
  std::vector<TextKey> _keys;
};

/// Says the lines of a scene's people.
class BubbleTextContent final : public Component {
 public:
  void ActiveBubbleText(std::string_view key, Object* bubblePos) const;
};

/// Says one line at a time when its collider is pressed.
class TriggerBubbleText final : public Component, public PointerDownHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 private:
  TextKey _key;
  Handle<Object> _target;
  bool _isShowing = false;
};

/// Says the standard line of its kind.
class BubbleTextEventBase : public Component {
 public:
  virtual void ActiveBubbleText(Object* target) const = 0;
};

class BubbleTextChickenman final : public BubbleTextEventBase {
 public:
  void ActiveBubbleText(Object* target) const override;
};

class BubbleTextFishStore final : public BubbleTextEventBase {
 public:
  void ActiveBubbleText(Object* target) const override;
};

}  // namespace cove
