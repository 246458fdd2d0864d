/*
 * Builds a one-colour PNG in memory. One row of pixels is made and repeated for the height, then
 * zlib packs the rows and they are wrapped in chunks.
 */
#include "Support/Pictures.h"

#include <zlib.h>

#include <stdexcept>

namespace Pictures {
namespace {

// The highest byte goes first whatever the machine's own order: 0x00000102 is appended as 00 00 01
// 02.
void AppendBigEndian(std::string& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift & 0xFF);
}

// Length, type, data and a checksum of the type and data.
void AppendChunk(std::string& png, const std::string& type, const std::string& data) {
  AppendBigEndian(png, static_cast<std::uint32_t>(data.size()));
  const std::string typed = type + data;
  png += typed;
  AppendBigEndian(png, crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())));
}

}  // namespace

std::string Png(int width, int height, std::uint32_t rgba) {
  std::string header;
  AppendBigEndian(header, width);
  AppendBigEndian(header, height);
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits a channel, RGBA, no interlacing

  std::string row(1, '\0');  // each row opens with its filter, none
  // Red is the top byte, so 0xFF0000FF is opaque red. A row takes 1 + 4 * width bytes.
  for (int x = 0; x < width; ++x) AppendBigEndian(row, rgba);
  std::string rows;
  for (int y = 0; y < height; ++y) rows += row;
  std::string packed(compressBound(rows.size()), '\0');
  // Goes in as the room there is and comes out as the bytes used, to which the buffer is then cut.
  uLongf packedSize = packed.size();
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(rows.data()),
                rows.size(), Z_BEST_COMPRESSION) != Z_OK) {
    throw std::runtime_error("zlib cannot pack the picture");
  }
  packed.resize(packedSize);

  std::string png = "\x89PNG\r\n\x1A\n";
  AppendChunk(png, "IHDR", header);
  AppendChunk(png, "IDAT", packed);
  AppendChunk(png, "IEND", "");
  return png;
}

}  // namespace Pictures
