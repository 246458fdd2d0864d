// Picture files for a test's server to hand out: two tiny ones, and PNGs of any size.
#pragma once

#include <cstdint>
#include <string>

namespace Pictures {

inline std::string FromHex(const std::string& digits) {
  std::string bytes;
  for (std::size_t at = 0; at < digits.size(); at += 2) bytes += std::stoi(digits.substr(at, 2), nullptr, 16);
  return bytes;
}

// Red, 6 by 4.
inline const std::string kPng = FromHex(
    "89504e470d0a1a0a0000000d494844520000000600000004010300000097cadc0000000003504c5445ff000019e209370000000b49444154"
    "08d76360800000000800012f20dd310000000049454e44ae426082");

// Blue, 16 by 8.
inline const std::string kJpeg = FromHex(
    "ffd8ffe000104a46494600010100000100010000ffdb004300281c1e231e19282321232d2b28303c64413c37373c7b585d4964918099968f"
    "808c8aa0b4e6c3a0aadaad8a8cc8ffcbdaeef5ffffff9bc1fffffffaffe6fdfff8ffdb0043012b2d2d3c353c76414176f8a58ca5f8f8f8f8"
    "f8f8f8f8f8f8f8f8f8f8f8f8f8f8f8f8f8f8f8f8f8f8f8f8f8f8f8f8f8f8f8f8f8f8f8f8f8f8f8f8f8f8f8f8f8f8ffc00011080008001003"
    "012200021101031101ffc4001500010100000000000000000000000000000005ffc40014100100000000000000000000000000000000ffc4"
    "001501010100000000000000000000000000000305ffc40014110100000000000000000000000000000000ffda000c03010002110311003f"
    "009602c0dfffd9");

// A PNG of one colour, which compresses so well that a large picture is a small file.
std::string Png(int width, int height, std::uint32_t rgba);

}  // namespace Pictures
