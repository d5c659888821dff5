/*
 * Rasterises SVG text with SDL_image, then turns the surface into RGBA bytes whose colours are
 * multiplied by their alpha.
 */
#include "platform/gl/svg.h"

#include <memory>
#include <span>

#include <SDL_image.h>

#include "engine/core/log.h"

namespace cove {

Bitmap DrawSvg(std::string_view text, glm::ivec2 size) {
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
      SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())), SDL_RWclose);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      source ? IMG_LoadSizedSVG_RW(source.get(), size.x, size.y) : nullptr, SDL_FreeSurface);
  if (!surface || surface->w == 0 || surface->h == 0) {
    LogError("A sprite cannot be drawn: {}", SDL_GetError());
    return Bitmap({1, 1});
  }

  // Sized from the surface and not from `size`, as the loader may give other dimensions.
  Bitmap bitmap({surface->w, surface->h});
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.bytes.data(), surface->w * 4);
  // Adding half the divisor rounds to nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
  for (std::size_t i = 0; i < bitmap.bytes.size(); i += 4) {
    const int alpha = bitmap.bytes[i + 3];
    for (std::uint8_t& channel : std::span(&bitmap.bytes[i], 3)) {
      channel = static_cast<std::uint8_t>((channel * alpha + UINT8_MAX / 2) / UINT8_MAX);
    }
  }
  return bitmap;
}

}  // namespace cove
