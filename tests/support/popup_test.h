/*
 * Sets up the display and the construction popups under one canvas, with the texts and the sum of
 * money a test needs. A test calls `StartWith` first, then opens popups or presses Back, and reads
 * the result from the named widgets. Opening and Back both run frames until the movement is over,
 * so the widgets can be read straight away.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "presentation/register.h"
#include "state/game_data_manager.h"
#include "support/shipped_files.h"
#include "support/state_test.h"
#include "ui/popup/popup.h"
#include "ui/register.h"

namespace cove {

/// The shipped display and construction popups over the small data of state_test_data.h, with a camera and no park.
class PopupTest : public StateTest {
 protected:
  PopupTest() {
    RegisterPresentation(registry);
    RegisterUi(registry);
    AddShippedFiles(
        files, {"scenes/interface/lib/sheet.", "scenes/interface/display.", "scenes/interface/car_park_popup.",
                "scenes/interface/entrance_popup.", "scenes/interface/restroom_popup.",
                "scenes/interface/attraction_popup.", "prefabs/Constructions/Ticket", "prefabs/effects/lib/emitters.",
                "locale/English/kit.", "locale/English/display.", "locale/English/constructions.",
                "locale/English/units.", "data/icon_sheets/blank."});
    // Short texts keep the expected strings in tests short. The keys First, Second and Third serve
    // the developments below, and `ride` serves the attractions' titles.
    files["locale/English/test.lua"] =
        "return { Level = 'L', Seats = 'S', Queue = 'Q', First = '1st', Second = '2nd', Third = '3rd', ride = 'Ride' }";
    files["data/lib/developments.lua"] = "return { { title = 'First' }, { title = 'Second' }, { title = 'Third' } }";
    // Gives all three attractions the same title key, so the title "Ride" does not tell them
    // apart.
    dataChanges = "for _, ride in ipairs { coaster, wheel, balloon } do ride.titleContent = 'ride' end ";
  }

  void StartWith(double money) {
    // Equal lower and upper limits for Y hold the camera at height 90, while X and Z can range
    // from -99 to 99. The parentheses around `require` pass on only its first result, so no second
    // value slips in among the objects.
    StartPark(R"(
      object "Camera" {
        Camera { orthographicSize = 31 },
        CameraHandler {
          zoomOutMax = 70, cameraMinX = -99, cameraMaxX = 99, cameraMinY = 90, cameraMaxY = 90,
          cameraMinZ = -99, cameraMaxZ = 99,
        },
      },
      object "NotificationBuildConstruction" {
        object "NotificationTutorialCarParkSkipTut" {},
        object "NotificationTutorialTicketSkipTut" {},
        object "NotificationConstruction_Game" {},
      },
      object "Canvas" {
        Canvas {}, GamePlayUI {},
        require "scenes.interface.display",
        object "ConstructionManager" {
          each({ "restroom", "car_park", "entrance", "attraction" }, function(name)
            return (require("scenes.interface." .. name .. "_popup"))
          end),
        },
        object "IgnoreClickImg" {},
      })");
    Frames(2);
    // Set last, so the test begins with exactly this sum, whatever the start left there.
    GameDataManager::totalMoney = money;
  }

  /// Opens the popup, and waits until it stands still.
  void Open(ConstructionType type) {
    OpenPopupOf(type);
    Wait(0.4);
  }
  void PressBack() {
    // The key is only posted here; the frames run by `Wait` let the game act on it.
    Input().Post(KeyInput{Key::Back});
    Wait(0.4);
  }

  /// From now on, keeps the numbers that this message carries.
  static void Record(std::string_view message, std::vector<int>& numbers) {
    // The listener keeps a reference to `numbers`, so the vector must live as long as the message
    // can still arrive.
    Bus().Listen(message, Owner::None(), [&numbers](int number) { numbers.push_back(number); }, Takes::Now);
  }
  static double Money() { return GameDataManager::totalMoney; }
  static std::string TextOf(std::string_view path) { return Named<Text>(path).GetText(); }
  static bool IsShown(std::string_view path) { return Named(path).IsActive(); }
  static bool IsUsable(std::string_view path) { return Named<Button>(path).IsInteractable(); }
};

}  // namespace cove
