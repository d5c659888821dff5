/*
 * Puts a bare offer dialog within reach of a test's scenes and works it through its buttons.
 * `OpenPanel` finds the active panel, and its name is the path by which the other helpers reach
 * texts and buttons.
 */
#pragma once

#include <string>

#include "engine/core/message_bus.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "state/const_string.h"
#include "support/files.h"
#include "support/project_folder.h"
#include "support/state_test.h"
#include "ui/offer/dialog_manager.h"
#include "ui/register.h"

namespace cove {

/// A game whose scenes can hold `kDialog`, a bare offer dialog.
class OfferTest : public StateTest {
 protected:
  // The closing comma lets further objects follow directly.
  static constexpr std::string_view kDialog = "(require 'lib.offer_dialog'),";

  OfferTest() {
    RegisterUi(registry);
    files["lib/offer_dialog.lua"] = ReadFile(ProjectFolder() / "tests/support/offer_dialog.lua");
  }

  /// The names of the panels on the screen, joined.
  static std::string OpenPanel() {
    // Empty when no panel is active. `Shown`, `Accept` and `Decline` need exactly one, since two
    // names run together make no valid path.
    std::string names;
    for (const Object* panel : Named("Dialog").Children()) names += panel->IsActive() ? panel->Name() : "";
    return names;
  }
  static std::string Shown(std::string_view part) {
    return Named<Text>(OpenPanel() + "/" + std::string(part)).GetText();
  }
  static void Accept() { Named<Button>(OpenPanel() + "/YesBtn").Click(); }
  static void Decline() { Named<Button>(OpenPanel() + "/NoBtn").Click(); }
  static int Finishes() { return Bus().SentCount(ConstString::FinishViewAds); }
};

}  // namespace cove
