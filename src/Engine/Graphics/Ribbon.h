// A band along a line, for `Painter::DrawMesh`: textured across by its sprite, from the sprite's left edge on the
// band's left to its right edge on the band's right, halfway up, so that the sprite is the band's cross-section.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "Engine/Graphics/Painter.h"

// Each segment, between two points, in the colour that `colorOf` gives for its number; none leaves it out.
std::vector<MeshVertex> Ribbon(std::span<const Vec2> points, float width,
                               const std::function<std::optional<Color>(std::size_t)>& colorOf);
