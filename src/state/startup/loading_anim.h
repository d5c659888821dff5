#pragma once

#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace cove {

class Text;

/// The loading screen: chooses the language, animates the dots of its text and loads the park.
class LoadingAnim final : public Component {
 public:
  void Check(const ContentCheck& check) const override;

 private:
  void OnFirstRun() override;

  Routine Begin();
  Routine AnimLoadingTxt();
  Routine LoadYourAsyncScene();
  static void CaseLanguage();

  Handle<Text> _loadingTxt;
};

/// A plain loader, which shows the park after a second and chooses no language.
class LoadingScript final : public Component {
 private:
  void OnFirstRun() override;

  static Routine GotoScene();
};

}  // namespace cove
