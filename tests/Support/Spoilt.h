// Copies of bundled files spoilt as a hostile disk, a careless packager or a crafted file would spoil them: a sound
// whose header lies, a font whose table is garbled, art padded to a size.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Spoilt {

namespace Detail {

inline void PutLittleEndian(std::string& bytes, std::size_t at, std::uint64_t value, int count) {
  for (int i = 0; i < count; ++i) bytes.at(at + i) = static_cast<char>(value >> 8 * i & 0xFF);
}

inline std::uint32_t BigEndian(std::string_view bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
  return value;
}

// An Ogg page's checksum: CRC-32 by the polynomial 0x04C11DB7, unreflected, over the page with its checksum zeroed.
inline void Reseal(std::string& ogg, std::size_t page) {
  constexpr std::size_t kChecksum = 22, kSegmentCount = 26, kSegments = 27;
  PutLittleEndian(ogg, page + kChecksum, 0, 4);
  const auto segments = static_cast<unsigned char>(ogg.at(page + kSegmentCount));
  std::size_t length = kSegments + segments;
  for (std::size_t i = 0; i < segments; ++i) length += static_cast<unsigned char>(ogg.at(page + kSegments + i));

  std::uint32_t crc = 0;
  for (const unsigned char byte : std::string_view(ogg).substr(page, length)) {
    crc ^= std::uint32_t{byte} << 24;
    for (int bit = 0; bit < 8; ++bit) crc = crc & 0x80000000u ? crc << 1 ^ 0x04C11DB7u : crc << 1;
  }
  PutLittleEndian(ogg, page + kChecksum, crc, 4);
}

}  // namespace Detail

// An Ogg Vorbis file whose identification header claims `rate` and `channels`, and whose last page claims that the
// sound ends after `frames` (if not 0). The file needs more than one page of sound for a decoder to believe the last.
inline std::string OggClaiming(std::string ogg, std::uint32_t rate, int channels, std::uint64_t frames = 0) {
  constexpr std::size_t kGranule = 6, kChannels = 11, kRate = 12;
  const std::size_t identification = ogg.find("\x01vorbis"), last = ogg.rfind("OggS");
  if (!ogg.starts_with("OggS") || identification == ogg.npos) throw std::invalid_argument("not Ogg Vorbis");
  ogg.at(identification + kChannels) = static_cast<char>(channels);
  Detail::PutLittleEndian(ogg, identification + kRate, rate, 4);
  Detail::Reseal(ogg, 0);
  if (frames != 0) {
    Detail::PutLittleEndian(ogg, last + kGranule, frames, 8);
    Detail::Reseal(ogg, last);
  }
  return ogg;
}

// A TrueType font with its table directory whole and one table filled with `fill`.
inline std::string FontWithGarbledTable(std::string font, std::string_view tag, char fill) {
  constexpr std::size_t kTableCount = 4, kRecords = 12, kRecordSize = 16;
  for (std::uint32_t i = 0; i < Detail::BigEndian(font, kTableCount, 2); ++i) {
    const std::size_t record = kRecords + i * kRecordSize;
    if (font.substr(record, 4) != tag) continue;
    font.replace(Detail::BigEndian(font, record + 8, 4), Detail::BigEndian(font, record + 12, 4),
                 Detail::BigEndian(font, record + 12, 4), fill);
    return font;
  }
  throw std::invalid_argument("the font has no such table");
}

// A drawing with a comment added at its end, to make it that many bytes long.
inline std::string SvgPaddedTo(std::string svg, std::size_t bytes) {
  const std::size_t end = svg.rfind("</svg>");
  const std::string open = "<!--", close = "-->";
  if (end == svg.npos || svg.size() + open.size() + close.size() > bytes) throw std::invalid_argument("cannot pad it");
  svg.insert(end, open + std::string(bytes - svg.size() - open.size() - close.size(), ' ') + close);
  return svg;
}

}  // namespace Spoilt
