/*
 * Loads pictures from a local server and from the bundled assets into images of the scene, and
 * checks the sprites shown, the callbacks heard and the requests made. Callbacks of both kinds
 * append to one list, calls, so its order shows whether an error came before the placeholder. Ask
 * only starts a load, while Load also empties the list and waits for the first entry. Relaunch
 * starts a new run on the same data folder, which tells what is kept in memory from what is kept
 * on disk.
 */
#include "Engine/Net/ImageLoader.h"

#include <malloc.h>

#include "Engine/Net/DownloadCache.h"
#include "Engine/Storage/Files.h"
#include "Support/EngineTest.h"
#include "Support/Pictures.h"
#include "Support/TestServer.h"

namespace {

using Pictures::kJpeg;
using Pictures::kPng;
using testing::ElementsAre;
using testing::HasSubstr;
using enum TestServer::Manner;

struct ImageLoaderTest : EngineTest {
  const Sprite kPlaceholder = "ui/badge";

  Image& Ask(const std::string& url, const Sprite& placeholder = {}) {
    Image& image = AddFill(Scenes::Root(), kWhite);
    AskAgain(image, url, placeholder);
    return image;
  }

  void AskAgain(Image& image, const std::string& url, const Sprite& placeholder = {}) {
    ImageLoader::Load(image, {url, placeholder, [this](const std::string& error) { calls.push_back(error); },
                              [this] { calls.push_back("loaded"); }});
  }

  Sprite Load(const std::string& url, const Sprite& placeholder = {}) {
    calls.clear();
    const Image& image = Ask(url, placeholder);
    EXPECT_TRUE(AwaitNetwork(*runtime, [this] { return !calls.empty(); })) << url;
    return image.sprite;
  }

  TestServer server;
  std::vector<std::string> calls;
};

// Bytes of the heap in use, where the allocator can tell: AddressSanitizer keeps its own.
std::optional<double> HeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
  return std::nullopt;
#else
  // Large blocks, such as pixel buffers, may be mapped on their own and are counted only in
  // hblkhd, so both figures are needed.
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd);
#endif
}

// Overwrites bytes in place and keeps the length, so that everything after the patch stays at its
// offset.
std::string Patched(std::string bytes, std::size_t at, std::string_view patch) {
  return bytes.replace(at, patch.size(), patch);
}

TEST_F(ImageLoaderTest, ShowsPngJpegAndBundledPictures) {
  const Sprite png = Load(server.Serve("/a.png", {.body = kPng}));
  ASSERT_EQ(png.Size(), Vec2(6, 4));
  EXPECT_EQ(png.Rasteriser(1)().At(5, 3).r, 255);
  EXPECT_EQ(Load(server.Serve("/a.jpg", {.body = kJpeg})).Size(), Vec2(16, 8));
  EXPECT_EQ(Load("asset:art/fx/star.svg").Name(), "fx/star");
  EXPECT_THAT(calls, ElementsAre("loaded"));
}

TEST_F(ImageLoaderTest, OneDownloadServesEveryoneInThisRunAndTheNext) {
  const std::string url = server.Serve("/a.png", {.body = kPng});
  // Load empties the list before this request can be answered, so both answers land in it, from a
  // single download.
  Ask(url);
  Load(url);
  EXPECT_THAT(calls, ElementsAre("loaded", "loaded"));
  // No frame runs between asking and looking: a picture already in memory must show at once.
  EXPECT_TRUE(Ask(url).sprite);

  Relaunch();
  EXPECT_EQ(Load(url).Size(), Vec2(6, 4));
  EXPECT_EQ(server.RequestCount("/a.png"), 1);

  Relaunch();
  const std::filesystem::directory_iterator kept(dataFolder.Path() / ImageLoader::kCacheFolder);
  // Cuts the cached file short. A damaged copy must be fetched again, which makes the second
  // request, rather than reported.
  ASSERT_FALSE(Files::Replace(kept->path(), kPng.substr(0, 40)));
  EXPECT_EQ(Load(url).Size(), Vec2(6, 4));
  EXPECT_EQ(server.RequestCount("/a.png"), 2);
}

TEST_F(ImageLoaderTest, AFailureIsReportedBeforeThePlaceholderShowsAndIsNotKept) {
  // The height follows the two-byte marker, the two-byte length and one byte of precision: 2 + 2 +
  // 1 = 5.
  const std::size_t jpegHeight = kJpeg.find("\xFF\xC0") + 5;
  // The patch at 18 sets the low half of the PNG's width, which starts at 16, to 32767. That is
  // only 32767 × 4 = 131068 pixels, far fewer than the 2048 × 2048 pictures that load below, so a
  // long side alone must be enough for a refusal.
  const std::pair<std::string, const char*> cases[] = {
      {server.Url("/missing"), "404"},
      {server.Serve("/broken-off", {.body = kPng, .manner = Break}), "partial"},
      {server.Serve("/endless", {.manner = Flood}), "bytes"},
      {server.Serve("/short.png", {.body = kPng.substr(0, kPng.find("IDAT") + 8)}), "damaged"},
      {server.Serve("/short.jpg", {.body = kJpeg.substr(0, kJpeg.size() - 4)}), "damaged"},
      {server.Serve("/huge.png", {.body = Patched(kPng, 18, "\x7F\xFF")}), "pixels"},
      {server.Serve("/huge.jpg", {.body = Patched(kJpeg, jpegHeight, "\x7F\xFF")}), "pixels"},
      {server.Serve("/a.svg", {.body = R"(<svg width="4" height="4"></svg>)"}), "Not a PNG or JPEG"},
      {"file:///etc/passwd", "Only http"},
      {"", "Only http"},
      {"asset:art/../../assets/art/fx/star.svg", "no such"},
      {"asset:config/remote.json", "no such"},
  };
  for (const auto& [url, reason] : cases) {
    EXPECT_EQ(Load(url, kPlaceholder), kPlaceholder) << url;
    // The wait ends at the first entry, so the placeholder's "loaded" must have come by then too.
    EXPECT_THAT(calls, ElementsAre(HasSubstr(reason), "loaded")) << url;
  }
  EXPECT_FALSE(exists(dataFolder.Path() / ImageLoader::kCacheFolder));
  server.Serve("/missing", {.body = kPng});
  // A failure is remembered for the rest of a run, so only a new run asks the server again.
  Relaunch();
  EXPECT_TRUE(Load(server.Url("/missing")));
}

TEST_F(ImageLoaderTest, AFailedAddressIsFetchedOnceInARunAndEachImageHearsOfItOnce) {
  const std::pair<std::string, const char*> cases[] = {{server.Url("/missing"), "404"}, {"ftp://a/b.png", "Only"}};
  for (const auto& [url, reason] : cases) {
    calls.clear();
    Image& first = Ask(url, kPlaceholder);
    ASSERT_TRUE(AwaitNetwork(*runtime, [this] { return calls.size() == 2; }));
    AskAgain(first, url, kPlaceholder);
    AskAgain(first, url, kPlaceholder);
    const Image& second = Ask(url, kPlaceholder);
    RunFrames(3);
    // The first two entries are the first image's. Asking twice more adds just "loaded" each time,
    // and the second image then hears the reason for itself.
    EXPECT_THAT(calls, ElementsAre(HasSubstr(reason), "loaded", "loaded", "loaded", HasSubstr(reason), "loaded"));
    EXPECT_EQ(second.sprite, kPlaceholder);
  }
  EXPECT_EQ(server.RequestCount("/missing"), 1);
}

TEST_F(ImageLoaderTest, LargePicturesAreShrunkAndEveryOneShownCountsTowardsTheLimit) {
  constexpr int kIcons = 20;
  const std::size_t keptPixels = ImageLoader::Limits::Current().pixels, keptBytes = keptPixels * sizeof(Pixel);
  // The pictures are square and over the limit, so each side shrinks to the square root of the
  // pixels allowed.
  const Vec2 keptSize(std::sqrt(static_cast<float>(keptPixels)));
  const std::string large = Pictures::Png(2048, 2048, 0x2080FFFF);
  std::vector<std::string> urls;
  for (int i = 0; i < kIcons; ++i) urls.push_back(server.Serve(fmt::format("/{}.png", i), {.body = large}));
  const auto askAll = [&] {
    calls.clear();
    std::vector<Image*> icons;
    for (const std::string& url : urls) icons.push_back(&Ask(url));
    EXPECT_TRUE(AwaitNetwork(*runtime, [this] { return calls.size() == kIcons; }));
    return icons;
  };

  // 16 MiB each at their full size.
  const auto heapBefore = HeapBytes();
  for (const Image* icon : askAll()) {
    ASSERT_EQ(icon->sprite.Size(), keptSize);
    const auto [r, g, b, a] = icon->sprite.Rasteriser(1)().At(300, 200);
    EXPECT_THAT((std::array{r, g, b, a}), ElementsAre(0x20, 0x80, 0xFF, 0xFF));
  }
  if (heapBefore) {
    // Leaves a quarter over the shrunk pixels for everything else; pictures kept at full size
    // would go past it.
    EXPECT_LT(*HeapBytes() - *heapBefore, 1.25 * kIcons * keptBytes);
  }

  // With room for eight, the rest are refused until some are no longer shown.
  Relaunch();
  ImageLoader::Limits::Current().memoryBytes = 8 * keptBytes;
  const std::vector<Image*> icons = askAll();
  // There is no placeholder, so each icon makes one call, and 8 loaded and 12 refused add up to
  // all 20.
  EXPECT_EQ(std::ranges::count(calls, "loaded"), 8);
  EXPECT_EQ(std::ranges::count_if(calls, [](const std::string& call) { return call.starts_with("Too many"); }), 12);
  for (Image* icon : icons) icon->Object().Destroy();
  // Lets the destruction take effect, so that the icons give back their room before the next load.
  RunFrames(1);
  EXPECT_EQ(Load(urls.back()).Size(), keptSize);
}

// Each decode runs on a thread of its own, which must take nothing of it along when it ends: the leak check of the
// sanitizer build sees what it would.
TEST_F(ImageLoaderTest, APictureThatFailsToDecodeLeavesNothingBehind) {
  const std::size_t data = kPng.find("IDAT") + 4;
  // The data ends 8 bytes before the next chunk's name: 4 of checksum and 4 of length. Only the
  // data is overwritten, so the chunks can still be found and it is the decoding that fails.
  const std::string damaged = Patched(kPng, data, std::string(kPng.find("IEND") - 8 - data, '\xFF'));
  constexpr int kPictures = 8;
  for (int i = 0; i < kPictures; ++i) Ask(server.Serve(fmt::format("/{}.png", i), {.body = damaged}));
  ASSERT_TRUE(AwaitNetwork(*runtime, [this] { return calls.size() == kPictures; }));
  EXPECT_THAT(calls, testing::Each(HasSubstr("damaged")));
}

TEST_F(ImageLoaderTest, HangingServersTimeOutAndWithNoPlaceholderNothingCountsAsLoaded) {
  ImageLoader::Limits::Current().timeoutSeconds = 0.05f;
  constexpr int kMoreThanRunAtOnce = 7;
  for (int i = 0; i < kMoreThanRunAtOnce; ++i) Ask(server.Serve(fmt::format("/{}", i), {.manner = Hang}));
  // Requests that had to queue must get their turn as earlier ones time out, or the count never
  // reaches seven.
  ASSERT_TRUE(AwaitNetwork(*runtime, [this] { return calls.size() >= kMoreThanRunAtOnce; }));
  EXPECT_THAT(calls, testing::Each(HasSubstr("Timeout")));
}

TEST_F(ImageLoaderTest, ATargetThatIsDestroyedFirstHearsNothing) {
  const std::string url = server.Serve("/a.png", {.body = kPng});
  // The image is gone within the frame that asked, before any answer. Loading the same address
  // next gives a late callback the chance to show up as a second entry.
  runtime->RunFrame(0, [&] { Ask(url).Object().Destroy(); });
  Load(url);
  EXPECT_THAT(calls, ElementsAre("loaded"));

  Ask(server.Serve("/hang", {.manner = Hang}));
  // Ending the run with a request still open must not report an error either.
  Relaunch();
  EXPECT_THAT(calls, ElementsAre("loaded"));
}

TEST_F(ImageLoaderTest, TheDiskCacheDropsWhatWasUsedLongestAgo) {
  const DownloadCache cache{dataFolder.Path() / "cache", 10};
  cache.Write("../first", "1111");
  cache.Write("second", "2222");
  EXPECT_EQ(cache.Read("../first"), "1111");
  // Three entries of 4 bytes make 12, over the limit of 10, so one has to go. The read above made
  // the first entry the more recently used, which leaves the second to be dropped.
  cache.Write("third", "3333");
  EXPECT_EQ(cache.Read("second"), std::nullopt);
  EXPECT_EQ(cache.Read("../first"), "1111");
  EXPECT_EQ(cache.Read("third"), "3333");
}

}  // namespace
