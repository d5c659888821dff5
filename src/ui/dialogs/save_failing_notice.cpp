/*
 * Polls the store on each frame and shows a banner once writes have been failing for five seconds.
 * NotSavedSince builds the text and can also be called from elsewhere with another key.
 */
#include "ui/dialogs/save_failing_notice.h"

#include <chrono>

#include <fmt/chrono.h>

#include "engine/machine/machine.h"
#include "engine/machine/store.h"
#include "engine/text/localization.h"
#include "engine/text/text.h"

namespace cove {
namespace {

/// A write that fails now and then, and works when it is tried again, is no news for the player.
constexpr std::chrono::seconds kPatience{5};
constexpr std::string_view kTimeField = "{time}";

std::string ClockText(const DateTime& moment) {
  // Adding the offset turns UTC into wall-clock time: 12:05:40 with an offset of two hours reads
  // 14:05.
  const auto local = std::chrono::floor<std::chrono::minutes>(moment.utc + moment.offset);
  const DateTime now = TheDevice().Now();
  const std::string time = fmt::format("{:%H:%M}", local);
  return moment.Date() == now.Date() ? time : fmt::format("{} {}", moment.ToShortDateText(), time);
}

}  // namespace

void SaveFailingNotice::Describe(Fields& fields) {
  fields.Required("Banner", Banner);
  fields.Required("Message", Message);
}

void SaveFailingNotice::OnFrame() {
  const std::optional<DateTime>& since = TheStore().FailingSince();
  const bool shows = since && TheDevice().Now() - *since >= kPatience;
  // The text is set only on the frame that brings the banner up, so this test must come before
  // SetActive.
  if (shows && !Banner->IsActiveSelf()) Message->SetText(NotSavedSince("save_failing", *since));
  Banner->SetActive(shows);
}

std::string NotSavedSince(std::string_view key, const DateTime& since) {
  std::string text = Localize(key);
  // A translation without the field is returned unchanged.
  if (const std::size_t field = text.find(kTimeField); field != std::string::npos) {
    text.replace(field, kTimeField.size(), ClockText(since));
  }
  return text;
}

}  // namespace cove
