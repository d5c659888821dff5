/*
 * Brings up a play session on the shipped content and lets a Lua script drive it to the wanted
 * number of guests.
 */
#include "full_park.h"

#include "engine/scene/world.h"
#include "park/movers/guest.h"
#include "playtest/functions.h"
#include "playtest/script.h"

namespace cove {
namespace {

std::filesystem::path InProject(std::string_view path) { return std::filesystem::path(COVE_PROJECT_FOLDER) / path; }

// Replaces whatever content folder the caller set and passes the other options through unchanged.
SessionOptions OnShippedContent(SessionOptions options) {
  options.contentFolder = ShippedContent();
  return options;
}

}  // namespace

std::filesystem::path ShippedContent() { return InProject("content"); }

FullPark::FullPark(int guests, SessionOptions options) : _session(OnShippedContent(std::move(options))) {
  Script script;
  DefineAllFunctions(script, _session);
  // The script takes its arguments as text.
  script.Run(InProject("benchmarks/full_park.lua"), {std::to_string(guests)});
}

int FullPark::GuestCount() { return static_cast<int>(FindAllByType<Guest>().size()); }

}  // namespace cove
