#pragma once

#include <SDL.h>

#include <string>

namespace lair::render::pictures {

/// Decodes a PNG or any other picture file, or gives null with SDL's reason as the error. These calls open the
/// picture library on first use, and throw `std::runtime_error` when it cannot be opened.
SDL_Surface* load(const char* file);
/// Rasterises a drawing at the size its root element gives, or gives null. Closes nothing.
SDL_Surface* loadDrawing(SDL_RWops* source);
/// Gives 0 once the file is written.
int savePng(SDL_Surface* surface, const char* file);

/// The version of the picture library that the build stands on, which needs no library opened.
std::string version();

}  // namespace lair::render::pictures
