#pragma once

#include "engine/core/message_bus.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "park/register.h"
#include "presentation/register.h"
#include "state/game_data_manager.h"
#include "support/shipped_files.h"
#include "support/state_test.h"
#include "ui/register.h"

namespace cove {

/// For the manager's tabs, the settings and the dialogs, on screens that are no more than their named parts.
class ManagerTest : public StateTest {
 protected:
  ManagerTest() {
    RegisterPresentation(registry);
    RegisterPark(registry);
    RegisterUi(registry);
    AddShippedFiles(files, {"locale/English/units."});
    files["prelude/test_parts.lua"] = R"lua(
      -- Parts that can each serve as a button, an image and a text.
      function parts(names)
        return each(names, function(name)
          return object(name) { Rect {}, Image {}, Button {}, Text {}, LocalizedText {} }
        end)
      end)lua";
  }

  /// Starts the scene with a `SpriteManager`, and runs it until its listeners are in place.
  void StartScreens(std::string_view objects) {
    StartPark(R"lua(object "Sprites" { SpriteManager {
      lstNewGameUiBg = { "cards/locked", "cards/sunny" }, lstIconNewGameUi = { "icons/egg", "icons/car", "icons/seat" },
      starGray = "icons/star_grey", starYellow = "icons/star", lstFlag = { "flags/English", "flags/Thai" },
    } }, )lua" +
              std::string(objects));
    Frames(2);
  }

  static void Click(std::string_view button) { Named<Button>(button).Click(); }
  static const std::string& TextOf(std::string_view path) { return Named<Text>(path).GetText(); }
  static bool IsShown(std::string_view path) { return Named(path).IsActive(); }
};

}  // namespace cove
