// Opens the font, refusing one that opens and yet draws nothing: a font whose table directory is whole but whose
// glyphs are damaged would leave every label blank without a word. Private to the engine.
#pragma once

#include <filesystem>

#include "Engine/Graphics/SdlHandles.h"

namespace Engine {

// Null, after one error line that names the file, if it cannot be opened or draws no glyph. The library must be
// started.
SdlHandle<TTF_Font> OpenFont(const std::filesystem::path& file, int pixelSize);

}  // namespace Engine
