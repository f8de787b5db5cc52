/*
 * Encodes the pixels as a PNG in memory, and writes that to a file when asked.
 */
#include "engine/render/picture.hpp"

#include <SDL_image.h>

#include <fstream>

std::string Picture::ToPng() const {
  // The surface borrows the pixels without copying them, and SDL asks for a pointer that is not
  // const.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32, width * 4,
                                         SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  constexpr size_t headroom = 4096;
  // SDL cannot grow this memory, so it is made ample beforehand: 100 by 100 pixels take 40000
  // bytes and get 84096. The resize below cuts it to what was written.
  std::string png(rgba.size() * 2 + headroom, '\0');
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> out(SDL_RWFromMem(png.data(), static_cast<int>(png.size())),
                                                               SDL_RWclose);
  if (!surface || !out || IMG_SavePNG_RW(surface.get(), out.get(), 0) != 0) {
    throw std::runtime_error(std::string("Cannot encode a picture: ") + SDL_GetError());
  }
  png.resize(static_cast<size_t>(SDL_RWtell(out.get())));
  return png;
}

void Picture::SavePng(const std::filesystem::path& file) const {
  std::ofstream out(file, std::ios::binary);
  // Flushing makes a failed write show here, where it can still be thrown.
  if (!(out << ToPng()).flush()) throw std::runtime_error("Cannot write " + file.string());
}
