#include "Engine/Graphics/Sheet.h"

#include "Engine/Storage/Assets.h"
#include "Support/EngineTest.h"

namespace {

namespace fs = std::filesystem;

using SheetTest = EngineTest;

// The limit on a picture's size is there for a crafted file, and leaves room for all the art there is.
TEST_F(SheetTest, EveryBundledPictureLoadsTheLargestToo) {
  const fs::path art = Assets::Folder() / "art";
  std::uintmax_t largest = 0;
  for (const auto& file : fs::recursive_directory_iterator(art)) {
    if (file.path().extension() != ".svg") continue;
    const std::string name = file.path().lexically_relative(art).replace_extension().string();
    EXPECT_FALSE(Rect({}, Sheet::Load(name)->Size()).Empty()) << name;
    largest = std::max(largest, file.file_size());
  }
  EXPECT_GT(largest, 50'000u) << "the largest picture is among them";
  EXPECT_EQ(Log::ErrorCount(), 0);
}

}  // namespace
