// Owning pointers to SDL's objects. Private to the engine.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

#include "Engine/Graphics/Bitmap.h"

namespace Engine {

struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

template <class T>
using SdlHandle = std::unique_ptr<T, SdlDeleter>;

// Frees the surface. Null gives an empty bitmap.
Bitmap ToBitmap(SDL_Surface* surface);

// A texture for premultiplied pixels: see `UploadPixels`.
inline SdlHandle<SDL_Texture> NewTexture(SDL_Renderer& renderer, int width, int height) {
  SDL_Texture* texture = SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (texture) SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return SdlHandle<SDL_Texture>(texture);
}

// Copies premultiplied pixels into `area` of a texture made by `NewTexture`.
void UploadPixels(SDL_Texture& texture, const SDL_Rect* area, const Bitmap& bitmap);

// A surface over the bitmap's own pixels.
inline SdlHandle<SDL_Surface> SurfaceOver(Bitmap& bitmap) {
  return SdlHandle<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(
      bitmap.pixels.data(), bitmap.width, bitmap.height, 32, bitmap.width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
}

}  // namespace Engine
