#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace cove {

/// Each name of the path is looked for below a match of the one before. A visible match comes first; null for none.
Object* FindTarget(std::string_view path);
/// The active objects with a component of a class that `isWanted` accepts, oldest first.
std::vector<Object*> ObjectsWith(const std::function<bool(const Component&)>& isWanted);

/// The pixel at which a player would tap it, from the bottom left.
Vec2 PixelOf(const Object& target);
/// Between the engine's pixels, which count from the bottom, and a script's, which count from the top.
Vec2 FlipPixel(Vec2 pixel);

/// Slides the main camera, at its height, until that point is in the middle of the screen.
void CenterCameraOn(Vec3 point);
/// Scrolls the lists above a widget to it, and moves the camera over whatever is in the world.
void Reveal(const Object& target);

}  // namespace cove
