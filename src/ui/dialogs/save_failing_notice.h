#pragma once

#include <string>
#include <string_view>

#include "engine/machine/date_time.h"
#include "engine/scene/component.h"

namespace cove {

class Text;

/// Stays on screen while the save cannot be written for more than a few seconds, with the time since when, and goes
/// once writing works again. It lives as long as the game.
class SaveFailingNotice final : public Component {
 public:
  Handle<Object> Banner;
  Handle<Text> Message;

  void Describe(Fields& fields) override;

 private:
  void OnFrame() override;
};

/// The localized text of `key` with its "{time}" replaced by the time of `since` on the wall clock, and by its date
/// too when that was not today.
std::string NotSavedSince(std::string_view key, const DateTime& since);

}  // namespace cove
