#pragma once

#include "engine/scene/component.h"

namespace cove {

/// Lifts the `Button` of its object above the tutorial's layer, until the button has taken so many taps.
class HighLightButtonScript final : public Component {
 public:
  explicit HighLightButtonScript(int taps = 1, bool advancesTutorial = false)
      : turnDestroy(taps), isWaitforTutorial(advancesTutorial) {}

  /// Taps to go.
  int turnDestroy;
  /// The last tap opens the tutorial's next step.
  bool isWaitforTutorial;

 private:
  void OnFirstRun() override;
  void OnTapTaken();

  Handle<Component> _canvas;
};

/// A hand that jabs to the right for ever. It is shown by its image.
class AnimationHand final : public Component {
 public:
  /// Shows it, and keeps its parent at that side of the control which is nearer to the middle of the screen, or with
  /// `onControl` in the control's middle, for a control that has others close beside it.
  void PointAt(Object& control);
  void Hide();

  void Describe(Fields& fields) override { fields("onControl", _onControl); }
  void Check(const ContentCheck& check) const override;

 private:
  void OnFirstRun() override;
  void OnFrame() override;
  Phase FramePhase() const override { return Phase::Constraints; }

  Handle<Object> _control;
  bool _onControl = false;
};

}  // namespace cove
