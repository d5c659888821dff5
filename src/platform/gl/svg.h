#pragma once

#include <string_view>

#include "platform/gl/render_target.h"

namespace cove {

/// The drawing at about that size, with premultiplied alpha. One that cannot be read is logged and comes out clear.
Bitmap DrawSvg(std::string_view text, glm::ivec2 size);

}  // namespace cove
