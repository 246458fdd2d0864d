// The portrait screen that scripts see, in reference pixels from its bottom left, and how it lies in the window.
#pragma once

#include "Engine/Core/Math.h"

namespace Screen {

// The screen always holds the first of these whole, and never exceeds the second.
inline constexpr Vec2 kReferenceSize{1080, 1920};
inline constexpr Vec2 kLargestSize{1440, 2520};

Vec2 Size();
inline Rect Bounds() { return {{}, Size()}; }

// The part that no notch or rounded corner hides. A desktop window has neither.
inline Rect SafeArea() { return Bounds(); }

// Window pixels per reference pixel.
float Density();

// To window pixels, also from the bottom left.
Transform ToWindow();
Vec2 WindowSize();
void SetWindowSize(Vec2 pixels);

// Between the screen and fractions of the window.
Vec2 FromWindowFraction(Vec2 fraction);
Vec2 ToWindowFraction(Vec2 point);

int RefreshRate();
void SetRefreshRate(int hertz);

}  // namespace Screen
