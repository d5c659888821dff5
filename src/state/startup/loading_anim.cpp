/*
 * Runs the loading screen as routines that hand over to the park scene. `Begin` finds the text and
 * then starts two routines side by side: one sets the language and animates the dots, the other
 * loads the park and hides the screen. `LoadingScript` does the loading alone.
 */
#include "state/startup/loading_anim.h"

#include "engine/machine/store.h"
#include "engine/scene/world.h"
#include "engine/text/localization.h"
#include "engine/text/text.h"
#include "state/const_string.h"
#include "state/master.h"
#include "state/startup/scene_names.h"

namespace cove {
namespace {

constexpr std::string_view kTextName = "LoadingAnimTxt";
constexpr Seconds kDotInterval{0.3};
constexpr Seconds kWaitBeforeLoad{0.1};
constexpr Seconds kPlainWaitBeforeLoad{1};

}  // namespace

void LoadingAnim::Check(const ContentCheck& check) const {
  check.Expect(Master::GetChildByName<Text>(&GetObject(), kTextName) != nullptr,
               "it needs a text \"LoadingAnimTxt\" below it");
}

void LoadingAnim::OnFirstRun() { StartRoutine(this, Begin()); }

Routine LoadingAnim::Begin() {
  co_await EndOfFrame();
  // Must be set before the animation starts, which writes to the text ahead of its first check.
  _loadingTxt = Master::GetChildByName<Text>(&GetObject(), kTextName);
  StartRoutine(this, AnimLoadingTxt());
  StartRoutine(this, LoadYourAsyncScene());
}

Routine LoadingAnim::AnimLoadingTxt() {
  // The language has to be set before the text is looked up, since `text` is fetched once and
  // reused for each step of the dots.
  TheLocalization().Read();
  if (const std::string language = TheStore().GetString(ConstString::Language); language.empty()) {
    CaseLanguage();
  } else {
    TheLocalization().SetLanguage(language);
  }

  const std::string text = Localize("i_am_coming");
  _loadingTxt->SetText(text + ".");
  // The handle turns empty once the text is gone, which ends the routine.
  while (_loadingTxt) {
    const std::string shown = _loadingTxt->GetText();
    // One, two and three dots follow each other. `shown` keeps the old text, so a step to three
    // dots is not undone by the next test until the following round.
    if (shown == text + "." || shown == text + "..") _loadingTxt->SetText(shown + ".");
    if (shown == text + "...") _loadingTxt->SetText(text + ".");
    co_await kDotInterval;
  }
}

Routine LoadingAnim::LoadYourAsyncScene() {
  co_await kWaitBeforeLoad;
  TheWorld().LoadScene(kParkScene);
  while (TheWorld().IsLoadingScene()) co_await NextFrame();
  if (Object* screen = GetObject().Parent()) screen->SetActive(false);
}

void LoadingAnim::CaseLanguage() {
  TheLocalization().SetLanguage(TheLocalization().LanguageForDevice(TheDevice().Language()));
}

void LoadingScript::OnFirstRun() { StartRoutine(this, GotoScene()); }

Routine LoadingScript::GotoScene() {
  co_await kPlainWaitBeforeLoad;
  TheWorld().LoadScene(kParkScene);
}

}  // namespace cove
