#pragma once

#include <span>

#include "engine/draw/view.h"

namespace cove {

class ModelRenderer;

/// The view from the park camera's side in which these renderers fill the screen.
View FrameForPreview(std::span<const ModelRenderer* const> renderers, Vec2 screenSize);
/// A square of grass one unit across, at height 0.
const Mesh& PreviewLawn();
/// Where the lawn lies to fill that view, just below the lowest of the renderers.
Pose PreviewLawnPose(std::span<const ModelRenderer* const> renderers, const View& view);

}  // namespace cove
