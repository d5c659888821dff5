#pragma once

namespace cove {

/// Where the game starts, and the way by which the park is rebuilt from the stored state.
inline constexpr const char* kLoadingScene = "Loading";
inline constexpr const char* kParkScene = "Backup";

}  // namespace cove
