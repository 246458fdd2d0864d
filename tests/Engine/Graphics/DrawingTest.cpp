/*
 * Draws small scenes in an offscreen window and reads the pixels back, mostly to show that the
 * renderer's shortcuts leave the picture as it should be. A test builds its scene, opens the
 * window, draws inside a frame and then captures the result. Where a shortcut rests on something
 * known about a bitmap, such as its solid part, tiles or flat middle, that is checked directly as
 * well. Test pictures are made in code with colours that tell which part landed where.
 */
#include "Engine/Graphics/Batch.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Graphics/Sheet.h"
#include "Engine/Graphics/Typeface.h"
#include "Engine/Host/Window.h"
#include "Engine/UI/Canvas.h"
#include "Support/EngineTest.h"
#include "Support/GraphicsDriver.h"

using Engine::Batch;
using Engine::NewTexture;
using Engine::SdlHandle;

namespace {

using Drawing = EngineTest;

constexpr Color kRed = Color::Hex(0xFF0000), kGreen = Color::Hex(0x00FF00), kBlue = Color::Hex(0x0000FF);

// Takes fractions of the frame with y upwards, while bitmap rows run downwards: in 216 by 384, the
// point (0.25, 0.75) is column 54, row 96.
unsigned RgbAt(const Bitmap& bitmap, float x, float y) {
  const Pixel pixel = bitmap.At(x * bitmap.width, (1 - y) * bitmap.height);
  return pixel.r << 16 | pixel.g << 8 | pixel.b;
}

TEST_F(Drawing, TheScreenHoldsTheReferenceSizeInEveryWindow) {
  // One side keeps the reference of 1080 by 1920 and the other grows with the window's shape, up
  // to a limit. A window of 540 by 1260 doubles to 1080 by 2520, and one of 540 by 2000 gets no
  // more height than that. In the same way the width stops at 1440.
  const std::pair<Vec2, Vec2> cases[] = {
      {{540, 960}, {1080, 1920}}, {{540, 1260}, {1080, 2520}}, {{540, 2000}, {1080, 2520}},
      {{720, 960}, {1440, 1920}}, {{1920, 960}, {1440, 1920}},
  };
  for (const auto& [window, screen] : cases) {
    Screen::SetWindowSize(window);
    EXPECT_EQ(Screen::Size(), screen);
    EXPECT_EQ(Screen::FromWindowFraction({0.5f, 0.5f}), screen / 2.f);
  }
}

TEST_F(Drawing, CamerasViewportsOrdersAndMasksReachTheRealRenderer) {
  Build([](GameObject& root) {
    // Sees only the upper half of the window. The half turn brings the red square at x = 2 to the
    // left side.
    AddCamera(root, {.viewport = {{0, 0.5f}, {1, 1}}, .depth = -1, .background = kBlue}).Object().SetLocalRotation(180);
    AddFill(root, kRed, {.at = {2, 0}, .size = {1, 1}});

    auto& canvas = AddCanvas(root, &AddCamera(root, {.layers = 0}));
    auto& corner = canvas.AddChild("Corner", {.anchor = {{0, 0}, {0.5f, 0.25f}}});
    corner.Add<Mask>();
    // Far larger than its corner, so the mask has to cut it to the left half of the lowest
    // quarter. The sorting order keeps it above the white fill, which is added later and would
    // otherwise cover it.
    AddFill(corner, kGreen, {.size = {5000, 5000}}).Object().sortingOrder = 1;
    AddFill(canvas, kWhite, {.anchor = {{0, 0}, {1, 0.5f}}});
  });
  // Declared before the window, so that it is still in place while the window is opened and when
  // it is destroyed.
  [[maybe_unused]] const DriverAllocationsUncounted driver;
  Window window({.size = glm::ivec2{108, 192}, .offscreen = true});
  runtime->RunFrame(kFrame, [&] { window.Draw(); });

  const Bitmap frame = window.Capture();
  EXPECT_EQ(RgbAt(frame, 0.15f, 0.75f), 0xFF0000) << "the turned camera shows the right on the left";
  EXPECT_EQ(RgbAt(frame, 0.85f, 0.75f), 0x0000FF);
  EXPECT_EQ(RgbAt(frame, 0.25f, 0.1f), 0x00FF00);
  EXPECT_EQ(RgbAt(frame, 0.75f, 0.1f), 0xFFFFFF);
}

// Opaque layers hide what lies behind them, so the renderer leaves that out or cuts it down; what still shows must
// come out as before, down to which stripe of a picture lands where.
TEST_F(Drawing, WhatLaterLayersHideIsLeftOutAndTheRestIsUnchanged) {
  Bitmap stripes(4, 1);
  // The red of the columns is 0, 60, 120 and 180, so a pixel tells which column it came from: 0x78
  // is the third and 0xB4 the fourth.
  for (int x = 0; x < 4; ++x) stripes.At(x, 0) = {static_cast<std::uint8_t>(60 * x), 0, 255, 255};
  Bitmap ring(12, 12);
  // Eight by eight opaque white pixels within a clear rim two pixels wide.
  for (int y = 2; y < 10; ++y) {
    for (int x = 2; x < 10; ++x) ring.At(x, y) = {255, 255, 255, 255};
  }
  Build([&](GameObject& root) {
    auto& canvas = AddCanvas(root, &AddCamera(root, {.layers = 0, .background = kBlue}));
    AddImage(canvas, Sprite("test/stripes", stripes), {.anchor = Anchors::kFill});
    // The green hides the first two stripes and the ring covers the lower half, while the red,
    // being half clear, must hide nothing in the top quarter.
    AddFill(canvas, kGreen, {.anchor = {{0, 0}, {0.5f, 1}}});
    AddImage(canvas, Sprite("test/ring", ring), {.anchor = {{0, 0}, {1, 0.5f}}});
    AddFill(canvas, kRed.WithAlpha(0.5f), {.anchor = {{0, 0.75f}, {1, 1}}});
  });
  [[maybe_unused]] const DriverAllocationsUncounted driver;
  Window window({.size = glm::ivec2{216, 384}, .offscreen = true});
  runtime->RunFrame(kFrame, [&] { window.Draw(); });

  const Bitmap frame = window.Capture();
  EXPECT_EQ(RgbAt(frame, 0.25f, 0.6f), 0x00FF00);
  EXPECT_EQ(RgbAt(frame, 0.625f, 0.6f), 0x7800FF) << "the stripes' third column, beside the green";
  EXPECT_EQ(RgbAt(frame, 0.875f, 0.6f), 0xB400FF);
  EXPECT_EQ(RgbAt(frame, 0.5f, 0.25f), 0xFFFFFF);
  // At 0.05 of twelve columns this is the first one, inside the rim. At 0.95 it is the last, where
  // the fourth stripe shows.
  EXPECT_EQ(RgbAt(frame, 0.05f, 0.25f), 0x00FF00) << "through the ring's clear rim";
  EXPECT_EQ(RgbAt(frame, 0.95f, 0.25f), 0xB400FF);
  EXPECT_NEAR(RgbAt(frame, 0.25f, 0.9f) >> 8 & 0xFF, 0x80, 1) << "the green shows through the red";
  EXPECT_NEAR(RgbAt(frame, 0.875f, 0.9f) & 0xFF, 0x80, 1) << "and so do the stripes";

  const Rect solid = ring.SolidPart();
  // The opaque pixels run from 2 to 10 of 12, so the solid part runs from 3 to 9.
  EXPECT_EQ(solid.min, Vec2(3.f / 12)) << "a pixel in from the opaque ones";
  EXPECT_EQ(solid.max, Vec2(9.f / 12));
  EXPECT_TRUE(Bitmap(5, 5).SolidPart().Empty());
}

Bitmap Plain(Pixel pixel, int side = 4) { return Bitmap(side, side, pixel); }

// Small pictures share a texture: each must still read only its own edge, and blend as it would alone.
TEST_F(Drawing, PicturesThatShareATextureKeepToTheirOwnEdges) {
  Build([&](GameObject& root) {
    auto& canvas = AddCanvas(root, &AddCamera(root, {.layers = 0, .background = kBlue}));
    AddImage(canvas, Sprite("test/red", Plain({255, 0, 0, 255})), {.anchor = {{0, 0.5f}, {0.5f, 1}}});
    AddImage(canvas, Sprite("test/green", Plain({0, 255, 0, 255})), {.anchor = {{0.5f, 0.5f}, {1, 1}}});
    AddImage(canvas, Sprite("test/mist", Plain({255, 255, 255, 128})), {.anchor = {{0, 0}, {1, 0.5f}}});
  });
  [[maybe_unused]] const DriverAllocationsUncounted driver;
  Window window({.size = glm::ivec2{216, 384}, .offscreen = true});
  runtime->RunFrame(kFrame, [&] { window.Draw(); });

  const Bitmap frame = window.Capture();
  // The points lie right beside the borders, where a sample that reached into a neighbour in the
  // shared texture would mix in its colour.
  for (const float x : {0.001f, 0.25f, 0.499f}) EXPECT_EQ(RgbAt(frame, x, 0.999f), 0xFF0000) << x;
  for (const float x : {0.501f, 0.999f}) EXPECT_EQ(RgbAt(frame, x, 0.501f), 0x00FF00) << x;
  for (const float x : {0.001f, 0.5f, 0.999f}) {
    // Alpha 128 puts half of the white's red over none, about 0x80, while the blue is full in both
    // and stays 0xFF.
    const unsigned rgb = RgbAt(frame, x, 0.25f);
    EXPECT_NEAR(rgb >> 16, 0x80, 1) << "half white over blue, " << x;
    EXPECT_EQ(rgb & 0xFF, 0xFF);
  }
}

// A large picture is drawn by its tiles: nothing where it is clear, and unblended where it is opaque.
TEST_F(Drawing, ALargePictureIsDrawnByItsTilesAndLooksTheSame) {
  Bitmap picture(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      // The left half is opaque red. On the right the upper quarter is clear and the lower one
      // half white.
      picture.At(x, y) = x < 32 ? Pixel{255, 0, 0, 255} : y < 32 ? Pixel{} : Pixel{255, 255, 255, 128};
    }
  }
  const std::vector<Tile> tiles = picture.Tiles();
  ASSERT_FALSE(tiles.empty());
  // Cells are a quarter of the picture wide. Of the four in the clear quarter, three border on the
  // red or the white, and smoothing could carry ink into them.
  const Rect clearCorner{{0.75f, 0.75f}, {1, 1}};  // the only cell with no ink within a pixel of it
  for (const Tile& tile : tiles) {
    EXPECT_TRUE(tile.rect.Intersection(clearCorner).Empty());
    // The cells from 0.25 to 0.5 are opaque themselves, but they touch pixels that are not, so
    // they must still be blended.
    EXPECT_TRUE(!tile.solid || tile.rect.max.x <= 0.25f) << "the cells beside the clear half are not solid";
  }
  EXPECT_TRUE(Bitmap(16, 64).Tiles().empty()) << "too narrow to be worth it";

  Build([&](GameObject& root) {
    auto& canvas = AddCanvas(root, &AddCamera(root, {.layers = 0}));
    AddFill(canvas, kGreen, kFillParent);
    AddImage(canvas, Sprite("test/tiled", picture), kFillParent);
  });
  [[maybe_unused]] const DriverAllocationsUncounted driver;
  Window window({.size = glm::ivec2{216, 384}, .offscreen = true});
  runtime->RunFrame(kFrame, [&] { window.Draw(); });

  const Bitmap frame = window.Capture();
  EXPECT_EQ(RgbAt(frame, 0.2f, 0.9f), 0xFF0000);
  EXPECT_EQ(RgbAt(frame, 0.9f, 0.9f), 0x00FF00);
  EXPECT_EQ(RgbAt(frame, 0.55f, 0.9f), 0x00FF00);
  EXPECT_NEAR(RgbAt(frame, 0.9f, 0.2f) >> 16, 0x80, 1) << "half white over green";
}

// A range of tiles without end, or one that no screen could hold, comes from a mistake such as dividing by the size
// of a picture that failed to load: it draws nothing rather than tiles until memory runs out.
TEST_F(Drawing, TilesWithoutEndAndPicturesWithNoSizeDrawNothing) {
  Build([&](GameObject& root) {
    auto& canvas = AddCanvas(root, &AddCamera(root, {.layers = 0}));
    AddFill(canvas, kGreen, kFillParent);
    const Sprite red("test/red", Bitmap(2, 2, {255, 0, 0, 255}));
    // An endless row of tiles, and below it a column of a billion. Either one would hide the green
    // if it drew even its first tile.
    AddImage(canvas, red, kFillParent).textureRect.max.x = std::numeric_limits<float>::infinity();
    AddImage(canvas, red, kFillParent).textureRect.max.y = 1e9f;
    AddSlicedImage(canvas, "test/no-such-picture", {8, 8}, kFillParent, kRed);
  });
  [[maybe_unused]] const DriverAllocationsUncounted driver;
  Window window({.size = glm::ivec2{108, 192}, .offscreen = true});
  runtime->RunFrame(kFrame, [&] { window.Draw(); });

  const Bitmap frame = window.Capture();
  // The green was drawn first and fills the canvas, so any other colour here means that one of the
  // three pictures was drawn over it.
  for (const Vec2 at : {Vec2(0.1f, 0.1f), Vec2(0.5f, 0.5f), Vec2(0.9f, 0.9f)}) {
    EXPECT_EQ(RgbAt(frame, at.x, at.y), 0x00FF00) << at.x << ", " << at.y;
  }
  EXPECT_TRUE(Logged("The picture 'test/no-such-picture' is missing or has no size"));
}

// A picture shown a texel to a pixel lands on whole pixels, sharp, and the cells of a tiled one meet without a seam;
// the same texture shown larger in a later frame is still filtered smoothly.
TEST_F(Drawing, APictureShownATexelToAPixelIsSharpAndATiledOneHasNoSeams) {
  Bitmap checks(8, 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) checks.At(x, y) = (x + y) % 2 ? Pixel{255, 255, 255, 255} : Pixel{0, 0, 0, 255};
  }
  const Sprite sprite("test/checks", checks);
  constexpr float kUnitsPerPixel = 5;  // a window a fifth of the reference size
  Image* large = nullptr;
  Build([&](GameObject& root) {
    auto& canvas = AddCanvas(root, &AddCamera(root, {.layers = 0}));
    AddFill(canvas, kRed, kFillParent);
    // Three and six tenths of a pixel off the grid, so the pictures are sharp only if the renderer
    // moves them onto whole pixels.
    const Vec2 offPixel = Vec2(0.3f, 0.6f) * kUnitsPerPixel;
    AddImage(canvas, sprite, {.at = Vec2{-200, 300} + offPixel, .size = Vec2(8 * kUnitsPerPixel)});
    // Eighty pixels wide and eight high. The texture rectangle below repeats the eight texels ten
    // times, which again is one texel to a pixel.
    auto& tiled = AddImage(canvas, sprite, {.at = Vec2{0, -300} + offPixel, .size = Vec2{80, 8} * kUnitsPerPixel});
    tiled.textureRect.max = {10, 1};
    // Four pixels to a texel. It stays inactive in the first frame, so the texture is first drawn
    // sharp and must then change to smooth filtering.
    large = &AddImage(canvas, sprite, {.at = {0, 0}, .size = Vec2(32 * kUnitsPerPixel)});
    large->Object().SetActive(false);
  });
  [[maybe_unused]] const DriverAllocationsUncounted driver;
  Window window({.size = glm::ivec2{216, 384}, .offscreen = true});
  runtime->RunFrame(kFrame, [&] { window.Draw(); });

  // Black and white by turns, with neither grey nor the red behind showing through.
  const auto checkered = [](const Bitmap& frame, glm::ivec2 first, int width) {
    for (int x = first.x; x < first.x + width; ++x) {
      // Each pixel must be pure black or white and differ from the next. The red behind fails as
      // its green is not equal to its red. The next pixel is read too, so the frame must hold one
      // column past the width.
      const Pixel pixel = frame.At(x, first.y), next = frame.At(x + 1, first.y);
      if ((pixel.r != 0 && pixel.r != 255) || pixel.g != pixel.r || next.r == pixel.r) return false;
    }
    return true;
  };
  Bitmap frame = window.Capture();
  // Units become pixels by a fifth: the picture at (-200, 300) is 40 left of the middle and 60
  // above it. The strip starts 40 left of the middle, and one more column is skipped at its edge.
  const glm::ivec2 picture{216 / 2 - 40, 384 / 2 - 60}, strip{216 / 2 - 40 + 1, 384 / 2 + 60};
  EXPECT_TRUE(checkered(frame, picture + glm::ivec2{-3, 0}, 6)) << "the picture";
  EXPECT_TRUE(checkered(frame, strip, 78)) << "the tiled strip, across its nine seams";

  large->Object().SetActive(true);
  runtime->RunFrame(kFrame, [&] { window.Draw(); });
  frame = window.Capture();
  const Pixel edge = frame.At(216 / 2 + 2, 384 / 2);  // between two of its four-pixel squares
  EXPECT_TRUE(edge.r > 0 && edge.r < 255) << "the larger copy is filtered: " << int(edge.r);
}

// A strip that scrolls by part of a texel begins in the middle of one. Its texels still fall on whole pixels, so it
// takes the cheaper nearest sampling, unless a cell of it strays off that grid.
TEST_F(Drawing, AStripScrolledByPartOfATexelIsStillSampledByNearestTexel) {
  [[maybe_unused]] const DriverAllocationsUncounted driver;
  Window window({.size = glm::ivec2{216, 384}, .offscreen = true});
  window.Measure();
  SDL_Renderer* renderer = SDL_GetRenderer(SDL_GL_GetCurrentWindow());
  ASSERT_NE(renderer, nullptr);
  const SdlHandle<SDL_Texture> texture = NewTexture(*renderer, 8, 8);
  constexpr float kUnitsPerPixel = 5;
  // Draws one strip of three cells and returns the scale mode that the batch left on the texture
  // once the frame has ended.
  const auto sampling = [&](float scroll, float stray) {  // in texels, and in pixels
    Batch batch(*renderer);
    batch.BeginFrame({});
    batch.SetClip(Screen::Bounds());
    batch.SetTexture(texture.get(), true, true);
    // The first cell loses the scrolled part in both width and texture. With a scroll of 0.3 it
    // shows 7.7 texels on 7.7 pixels, so the scale stays at one to one.
    const float left = 20.3f, first = 8 - scroll;  // pixels, and the first cell's width
    const auto cell = [&](float from, float width, float u) {
      const Rect rect{Vec2{from, 40} * kUnitsPerPixel, Vec2{from + width, 48} * kUnitsPerPixel};
      batch.AddQuad({}, rect, {{u, 0}, {1, 1}}, Color{1, 1, 1, 1});
    };
    cell(left, first, scroll / 8);
    // `stray` shifts the later cells against the first. One shift for the whole strip could then
    // no longer put every cell on whole pixels.
    cell(left + first + stray, 8, 0);
    cell(left + first + stray + 8, 8, 0);
    batch.EndFrame();
    SDL_ScaleMode mode{};
    SDL_GetTextureScaleMode(texture.get(), &mode);
    return mode;
  };
  // The strip starts at 20.3 pixels in each case, so a common offset alone must not cost it the
  // nearest sampling.
  for (const float scroll : {0.f, 0.3f, 2.7f}) EXPECT_EQ(sampling(scroll, 0), SDL_ScaleModeNearest) << scroll;
  EXPECT_EQ(sampling(0.3f, 0.5f), SDL_ScaleModeLinear) << "cells half a pixel off the grid";
}

// A panel's middle is one colour, which is filled plainly instead of textured, and must come out the same.
TEST_F(Drawing, ThePlainMiddleOfATintedPanelComesOutInItsOwnColour) {
  Bitmap panel(24, 24, {20, 20, 20, 255});
  for (int y = 2; y < 22; ++y) {
    for (int x = 2; x < 22; ++x) panel.At(x, y) = {0x33, 0x66, 0x99, 255};
  }
  const auto flat = panel.FlatPart();
  ASSERT_TRUE(flat);
  EXPECT_EQ(flat->first, (Rect{Vec2(3) / 24.f, Vec2(21) / 24.f})) << "a pixel inside the outline";
  // One pixel that is not quite opaque is enough to lose the flat part. It is put back below,
  // before the picture is drawn.
  panel.At(12, 12).a = 254;
  EXPECT_FALSE(panel.FlatPart()) << "only an opaque middle";
  panel.At(12, 12).a = 255;

  Build([&](GameObject& root) {
    auto& canvas = AddCanvas(root, &AddCamera(root, {.layers = 0}));
    AddFill(canvas, Color::Hex(0xFFFFFF), kFillParent);
    AddSlicedImage(canvas, Sprite("test/panel", panel), {8, 8}, {.size = {600, 600}}, Color{1, 0.5f, 1, 0.5f});
  });
  [[maybe_unused]] const DriverAllocationsUncounted driver;
  Window window({.size = glm::ivec2{216, 384}, .offscreen = true});
  runtime->RunFrame(kFrame, [&] { window.Draw(); });
  const Pixel middle = window.Capture().At(108, 192);
  EXPECT_NEAR(middle.r, 153, 1);  // half of 0x33 over half of white
  EXPECT_NEAR(middle.g, 153, 1);  // half of half of 0x66
  // Half of 0x99 is 76.5, and half of white adds 127.5.
  EXPECT_NEAR(middle.b, 204, 1);
}

TEST_F(Drawing, AFillShadesFromItsColourAtTheBottomToItsTop) {
  Build([&](GameObject& root) {
    auto& canvas = AddCanvas(root, &AddCamera(root, {.layers = 0}));
    AddFill(canvas, kRed, kFillParent).top = kBlue;
    Image& half = AddFill(canvas, kRed, {.anchor = {{0.5f, 0}, {1, 1}}});
    // Lies over the right half of a full fill with the same shades, and is itself filled only up
    // to the middle.
    half.top = kBlue;
    half.fillAmount = 0.5f;
    half.fillFrom = FillFrom::Bottom;
  });
  [[maybe_unused]] const DriverAllocationsUncounted driver;
  Window window({.size = glm::ivec2{216, 384}, .offscreen = true});
  runtime->RunFrame(kFrame, [&] { window.Draw(); });

  const Bitmap frame = window.Capture();
  EXPECT_NEAR(RgbAt(frame, 0.25f, 0.001f) >> 16, 0xFF, 1);
  EXPECT_NEAR(RgbAt(frame, 0.25f, 0.999f) & 0xFF, 0xFF, 1);
  for (const float x : {0.25f, 0.75f}) {
    // Just below the top of the half-filled one. At 0.49 of the height the blue is 125, or 0x7D. A
    // shade squeezed into the filled part would be almost pure blue here.
    const unsigned middle = RgbAt(frame, x, 0.49f);
    EXPECT_NEAR(middle >> 16, 0x80, 3) << "a partly filled one keeps the shade of the whole, " << x;
    EXPECT_NEAR(middle & 0xFF, 0x7D, 3);
  }
}

TEST_F(Drawing, APartOfASheetIsDrawnAloneAndABackgroundStaysOpaque) {
  const Sheet sheet(R"(<svg width="100" height="70" viewBox="0 0 100 70"><g fill="red">
      <g id="all"><g><rect width="100" height="70"/></g></g>
      <g id="left" display="none" data-pivot="10 20"><rect width="20" height="70"/></g></g></svg>)");
  // The sheet counts its pivot from the top and the result counts from the bottom: 70 - 20 = 50.
  EXPECT_EQ(sheet.Pivot("left"), Vec2(10, 50));
  // This scale makes 37.7 by 26.39 pixels, so the last column and row would be partly clear if the
  // background were not stretched to whole pixels.
  EXPECT_TRUE(RasteriseSvg(sheet.Svg(""), sheet.Size(), 0.377f).Opaque());
  // "left" is hidden in the sheet and must show when asked for by name. Trimmed, it ends at 20 of
  // 100 units.
  EXPECT_NEAR(RasteriseSvg(sheet.Svg("left"), sheet.Size(), 2).Trimmed().content.max.x, 0.2f, 0.01f);
}

TEST_F(Drawing, ATallPictureRasterisedInBandsHasEveryRowInPlace) {
  // Stripes four units tall, red and blue by turns, shown at a scale that puts the bands' seams inside stripes.
  std::string svg =
      R"(<svg width="20" height="1000" viewBox="0 0 20 1000"><rect width="20" height="1000" fill="white"/>)";
  for (int stripe = 0; stripe < 250; ++stripe)
    svg += fmt::format(R"(<rect y="{}" width="20" height="4" fill="{}"/>)", stripe * 4, stripe % 2 ? "blue" : "red");
  constexpr float kScale = 1.1f;
  // A stripe is 4.4 pixels tall at this scale, so its borders seldom fall between two rows.
  const Bitmap bitmap = RasteriseSvg(svg + "</svg>", {20, 1000}, kScale);
  ASSERT_EQ(bitmap.width, 22);
  ASSERT_EQ(bitmap.height, 1100);
  EXPECT_TRUE(bitmap.Opaque()) << "no seam is left half covered";
  for (int row = 0; row < bitmap.height; ++row) {
    // The middle of the row, back in the picture's units: row 3 is 3.5 / 1.1, about 3.18, in the
    // first red stripe. A row covers about 0.9 units, so those within 0.7 of a border may mix two
    // colours and are passed over.
    const float units = (row + 0.5f) / kScale, intoStripe = std::fmod(units, 4.f);
    if (intoStripe < 0.7f || intoStripe > 3.3f) continue;  // shaded where two stripes share the row
    const Pixel pixel = bitmap.At(11, row);
    // Odd stripes are blue. A band put a few rows out of place would swap the colours in some of
    // the rows compared.
    EXPECT_EQ(pixel.b > pixel.r, static_cast<int>(units / 4) % 2 == 1) << "row " << row;
  }
}

TEST_F(Drawing, AMissingPictureIsReportedOnce) {
  AddImage(Scenes::Root(), "no/such-picture");
  // The same name a second time must add no second error.
  AddImage(Scenes::Root(), "no/such-picture");
  EXPECT_EQ(Log::ErrorCount(), 1);
}

TEST_F(Drawing, AnyTextFitsItsBox) {
  // Short, Cyrillic, one word too long to break at a space, a given line break, and bytes that are
  // not valid UTF-8.
  for (const char* text : {"Hi", "Перетягивание каната", "Donaudampfschifffahrt", "one\ntwo three four five six seven",
                           "bad \xFF\xE2 bytes"}) {
    const Label& label = AddLabel(Scenes::Root(), text, {.size = {300, 100}}, {.size = 80});
    const TextLayout& layout = label.Layout();
    for (const auto& letter : layout.letters) {
      const Vec2 extent = Vec2{Typeface::Advance(letter.character), Typeface::kCapHeight} * layout.size;
      // One unit of slack on each side of the 300 by 100 box allows for rounding.
      const Rect box = Rect::Around({}, {302, 102});
      EXPECT_TRUE(box.Contains(letter.pen) && box.Contains(letter.pen + extent)) << text;
    }
    // Text may shrink from 80 to fit, but not to something too small to read, which would pass the
    // check of the box with ease.
    EXPECT_GT(layout.size, 20) << text;
  }
}

}  // namespace
