/*
 * Copies a screenshot into an SDL surface without its alpha and writes that as a PNG.
 */
#include "platform/png_file.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include "platform/gl/renderer.h"
#include "platform/platform_error.h"

namespace cove {

void SavePng(const Screenshot& picture, const std::filesystem::path& file) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 0, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
  // The steps run in this order and stop at the first failure. Source rows are packed at 4 bytes a
  // pixel, while the surface's may be padded, hence its own pitch.
  if (!surface ||
      SDL_ConvertPixels(picture.width, picture.height, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), picture.width * 4,
                        SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) != 0 ||
      IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw PlatformError(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
  }
}

}  // namespace cove
