#include "Engine/Net/ImageLoader.h"

#include <deque>
#include <map>

#include "Engine/Core/Event.h"
#include "Engine/Core/Jobs.h"
#include "Engine/Graphics/PictureFile.h"
#include "Engine/Host/Application.h"
#include "Engine/Net/DownloadCache.h"
#include "Engine/Net/Http.h"
#include "Engine/Storage/Assets.h"

namespace ImageLoader {
namespace {

constexpr std::string_view kAssetScheme = "asset:", kArtFolder = "art/", kArtEnding = ".svg";
constexpr int kMostAtOnce = 6;

struct Result {
  Sprite picture;
  std::string error;
};

void Deliver(Image& target, const Request& request, const Result& result) {
  if (!result.picture && request.onError) request.onError(result.error);
  const Sprite& shown = result.picture ? result.picture : request.placeholder;
  if (!shown) return;
  target.sprite = shown;
  if (request.onLoaded) request.onLoaded();
}

Result FindBundled(std::string_view path) {
  if (!path.starts_with(kArtFolder) || !path.ends_with(kArtEnding) || !Assets::Find(path)) {
    return {.error = "There is no such bundled picture"};
  }
  return {std::string(path.substr(kArtFolder.size(), path.size() - kArtFolder.size() - kArtEnding.size()))};
}

// Only what decodes is kept, and a kept file that no longer does is fetched again.
PictureFile Fetch(const Http::Request& request, const DownloadCache& cache, std::stop_token stop) {
  PictureFile picture = PictureFile::Decode(cache.Read(request.url).value_or(""));
  if (picture.error.empty()) return picture;

  const Http::Response response = Http::Perform(request, stop);
  if (!response.Ok()) return {.error = response.error};
  picture = PictureFile::Decode(response.body);
  if (picture.error.empty()) cache.Write(request.url, response.body);
  return picture;
}

// All who ask for the same address share one download.
class Downloads : public Referable {
 public:
  void Load(Image& target, Request request) {
    const std::string url = request.url;
    if (const auto known = decoded_.find(url); known != decoded_.end()) {
      return Deliver(target, request, {known->second});
    }
    if (!awaited_.contains(url)) queue_.push_back(url);
    awaited_[url].Add(target, [&target, request](const Result& result) { Deliver(target, request, result); });
    StartNext();
  }

 private:
  void StartNext() {
    if (queue_.empty() || running_ == kMostAtOnce) return;
    const Limits& limits = Limits::Current();
    const Http::Request http{
        .url = queue_.front(), .timeoutSeconds = limits.timeoutSeconds, .maxBytes = limits.fileBytes};
    const DownloadCache cache{Application::Settings().dataDir / kCacheFolder, limits.diskBytes};
    queue_.pop_front();
    ++running_;
    Jobs::Start(
        *this, Jobs::Pace::Slow, [http, cache](std::stop_token stop) { return Fetch(http, cache, stop); },
        [this, url = http.url](PictureFile picture) { Finish(url, std::move(picture)); });
  }

  void Finish(const std::string& url, PictureFile picture) {
    --running_;
    StartNext();
    const Result result{picture.error.empty() ? Remember(url, std::move(picture.bitmap)) : Sprite{}, picture.error};
    awaited_.extract(url).mapped().Raise(result);
  }

  // When memory is full it starts afresh: the disk still has them all.
  Sprite Remember(const std::string& url, Bitmap bitmap) {
    const std::size_t bytes = bitmap.pixels.size() * sizeof(Pixel);
    if ((decodedBytes_ += bytes) > Limits::Current().memoryBytes) {
      decoded_.clear();
      decodedBytes_ = bytes;
    }
    return decoded_[url] = Sprite(url, std::move(bitmap));
  }

  std::map<std::string, Sprite> decoded_;
  std::size_t decodedBytes_ = 0;
  std::map<std::string, Event<const Result&>> awaited_;
  std::deque<std::string> queue_;
  int running_ = 0;
};

}  // namespace

void Load(Image& target, Request request) {
  if (request.url.starts_with(kAssetScheme)) {
    Deliver(target, request, FindBundled(request.url.substr(kAssetScheme.size())));
  } else if (Application::IsWebAddress(request.url)) {
    PerRun<Downloads>().Load(target, std::move(request));
  } else {
    Deliver(target, request, {.error = "Only http, https and asset addresses are loaded"});
  }
}

}  // namespace ImageLoader
