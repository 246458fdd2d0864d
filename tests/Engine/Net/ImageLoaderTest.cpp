#include "Engine/Net/ImageLoader.h"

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
    ImageLoader::Load(image, {url, placeholder, [this](const std::string& error) { calls.push_back(error); },
                              [this] { calls.push_back("loaded"); }});
    return image;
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
  Ask(url);
  Load(url);
  EXPECT_THAT(calls, ElementsAre("loaded", "loaded"));
  EXPECT_TRUE(Ask(url).sprite);

  Relaunch();
  EXPECT_EQ(Load(url).Size(), Vec2(6, 4));
  EXPECT_EQ(server.RequestCount("/a.png"), 1);

  Relaunch();
  const std::filesystem::directory_iterator kept(dataFolder.Path() / ImageLoader::kCacheFolder);
  ASSERT_FALSE(Files::Replace(kept->path(), kPng.substr(0, 40)));
  EXPECT_EQ(Load(url).Size(), Vec2(6, 4));
  EXPECT_EQ(server.RequestCount("/a.png"), 2);
}

TEST_F(ImageLoaderTest, AFailureIsReportedBeforeThePlaceholderShowsAndIsNotKept) {
  const std::size_t jpegHeight = kJpeg.find("\xFF\xC0") + 5;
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
    EXPECT_THAT(calls, ElementsAre(HasSubstr(reason), "loaded")) << url;
  }
  EXPECT_FALSE(exists(dataFolder.Path() / ImageLoader::kCacheFolder));
  EXPECT_TRUE(Load(server.Serve("/missing", {.body = kPng})));
}

TEST_F(ImageLoaderTest, HangingServersTimeOutAndWithNoPlaceholderNothingCountsAsLoaded) {
  ImageLoader::Limits::Current().timeoutSeconds = 0.05f;
  constexpr int kMoreThanRunAtOnce = 7;
  for (int i = 0; i < kMoreThanRunAtOnce; ++i) Ask(server.Serve(fmt::format("/{}", i), {.manner = Hang}));
  ASSERT_TRUE(AwaitNetwork(*runtime, [this] { return calls.size() >= kMoreThanRunAtOnce; }));
  EXPECT_THAT(calls, testing::Each(HasSubstr("Timeout")));
}

TEST_F(ImageLoaderTest, ATargetThatIsDestroyedFirstHearsNothing) {
  const std::string url = server.Serve("/a.png", {.body = kPng});
  runtime->RunFrame(0, [&] { Ask(url).Object().Destroy(); });
  Load(url);
  EXPECT_THAT(calls, ElementsAre("loaded"));

  Ask(server.Serve("/hang", {.manner = Hang}));
  Relaunch();
  EXPECT_THAT(calls, ElementsAre("loaded"));
}

TEST_F(ImageLoaderTest, TheDiskCacheDropsWhatWasUsedLongestAgo) {
  const DownloadCache cache{dataFolder.Path() / "cache", 10};
  cache.Write("../first", "1111");
  cache.Write("second", "2222");
  EXPECT_EQ(cache.Read("../first"), "1111");
  cache.Write("third", "3333");
  EXPECT_EQ(cache.Read("second"), std::nullopt);
  EXPECT_EQ(cache.Read("../first"), "1111");
  EXPECT_EQ(cache.Read("third"), "3333");
}

}  // namespace
