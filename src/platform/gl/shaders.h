#pragma once

#include <string_view>

/// The pieces of GLSL that programs are put together from. A vertex stage of the world is one way to `place` a vertex,
/// followed by one use of it.
namespace cove::glsl {

extern const std::string_view kPlaceScenery;
extern const std::string_view kPlaceModel;

extern const std::string_view kDepthVertex;
extern const std::string_view kDepthFragment;

/// Each gives the fragment stages of the world their `sunlight`.
extern const std::string_view kNoShadows;
extern const std::string_view kPlainShadows;
extern const std::string_view kSoftShadows;

extern const std::string_view kLitVertex;
extern const std::string_view kLitFragment;
extern const std::string_view kWaterVertex;
extern const std::string_view kWaterFragment;

extern const std::string_view kOverlayVertex;
extern const std::string_view kOverlayFragment;

extern const std::string_view kFullScreenVertex;
extern const std::string_view kSmoothEdgesFragment;

}  // namespace cove::glsl
