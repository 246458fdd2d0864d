/*
 * Settles a request for a picture by its address. Bundled pictures and unusable addresses are
 * answered at once; web addresses go to the Downloads of this run, which answers from its decoded
 * pictures or recorded failures if it can. Otherwise the request waits with others for the same
 * address, while a limited number of jobs read the disk cache or fetch and decode. Finish then
 * records the outcome and raises it to those waiting.
 */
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
  bool lasting = true;  // a failure of the address itself, rather than of room for it
};

Result FindBundled(std::string_view path) {
  if (!path.starts_with(kArtFolder) || !path.ends_with(kArtEnding) || !Assets::Find(path)) {
    return {.error = "There is no such bundled picture"};
  }
  // The sprite is named without folder and ending: "art/ui/badge.svg" becomes "ui/badge".
  return {std::string(path.substr(kArtFolder.size(), path.size() - kArtFolder.size() - kArtEnding.size()))};
}

void Deliver(Image& target, const Request& request, const Result& result, bool tellError = true) {
  if (!result.picture && tellError && request.onError) request.onError(result.error);
  const Sprite& shown = result.picture ? result.picture : request.placeholder;
  // With neither picture nor placeholder the target keeps the sprite it has, and onLoaded is not
  // called. Silencing the error does not stop a placeholder from being shown.
  if (!shown) return;
  target.sprite = shown;
  if (request.onLoaded) request.onLoaded();
}

// Only what decodes is kept, and a kept file that no longer does is fetched again.
PictureFile Fetch(const Http::Request& request, const DownloadCache& cache, std::size_t pixels, std::stop_token stop) {
  PictureFile picture = PictureFile::Decode(cache.Read(request.url).value_or(""), pixels);
  if (picture.error.empty()) return picture;

  const Http::Response response = Http::Perform(request, stop);
  if (!response.Ok()) return {.error = response.error};
  picture = PictureFile::Decode(response.body, pixels);
  if (picture.error.empty()) cache.Write(request.url, response.body);
  return picture;
}

std::size_t BytesOf(const Bitmap& bitmap) { return bitmap.pixels.size() * sizeof(Pixel); }

// All who ask for the same address share one download.
class Downloads : public Referable {
 public:
  void Load(Image& target, Request request) {
    const std::string url = request.url;
    if (const auto known = decoded_.find(url); known != decoded_.end()) {
      return Deliver(target, request, {known->second.picture});
    }
    if (const auto failed = failed_.find(url); failed != failed_.end()) {
      return Answer(target, request, {.error = failed->second.error});
    }
    // An address has an entry in awaited_ from its first request until Finish, both in the queue
    // and while its job runs, so it is queued once. This check has to precede the next line, which
    // creates the entry.
    if (!awaited_.contains(url)) queue_.push_back(url);
    awaited_[url].Add(target, [this, &target, request](const Result& result) { Answer(target, request, result); });
    StartNext();
  }

  // An image hears of an address's failure once, however often it asks for it, as an animation does on each frame.
  void Answer(Image& target, const Request& request, const Result& result) {
    bool tell = true;
    if (!result.picture && result.lasting) {
      // Bundled and refused addresses get an entry here too, only to hold who was told. Their
      // error text stays empty and is not read.
      auto& told = failed_[request.url].told;
      std::erase_if(told, [](const Ref<const Image>& image) { return !image; });
      tell = std::ranges::find(told, Ref<const Image>(target)) == told.end();
      if (tell) told.emplace_back(target);
    }
    Deliver(target, request, result, tell);
  }

 private:
  struct Kept {
    Sprite picture;
    std::size_t bytes = 0;
  };
  struct Failure {
    std::string error;
    std::vector<Ref<const Image>> told;
  };

  void StartNext() {
    // Starts one download at most. That is enough to keep the slots filled, since a call follows
    // each address queued and each slot freed.
    if (queue_.empty() || running_ == kMostAtOnce) return;
    const Limits& limits = Limits::Current();
    const Http::Request http{
        .url = queue_.front(), .timeoutSeconds = limits.timeoutSeconds, .maxBytes = limits.fileBytes};
    const DownloadCache cache{Application::Settings().dataDir / kCacheFolder, limits.diskBytes};
    // The address was copied into the request above, so it can leave the queue now. The limits
    // were read there too, so a change to them still applies to addresses that are waiting.
    queue_.pop_front();
    ++running_;
    Jobs::Start(
        *this, Jobs::Pace::Slow,
        [http, cache, pixels = limits.pixels](std::stop_token stop) { return Fetch(http, cache, pixels, stop); },
        [this, url = http.url](PictureFile picture) { Finish(url, std::move(picture)); });
  }

  void Finish(const std::string& url, PictureFile picture) {
    --running_;
    StartNext();
    Result result = picture.error.empty() ? Remember(url, std::move(picture.bitmap)) : Result{.error = picture.error};
    // Recorded before the waiters hear of it, so that a callback asking for the address again
    // finds the failure instead of starting another download.
    if (!result.picture && result.lasting) failed_[url].error = result.error;
    // The entry leaves the map before it is raised. A callback that loads the same address again
    // then starts a new wait and does not alter the event being raised.
    awaited_.extract(url).mapped().Raise(result);
  }

  // Every picture made here is counted until it is dropped, and only those that no image shows any more are. What
  // still does not fit waits for room: the disk keeps it.
  Result Remember(const std::string& url, Bitmap bitmap) {
    const std::size_t bytes = BytesOf(bitmap), limit = Limits::Current().memoryBytes;
    // Goes in order of address, not of age, and stops as soon as the new picture fits: with 30 MB
    // held, a limit of 32 and 4 to add, it ends once at least 2 are freed.
    for (auto kept = decoded_.begin(); kept != decoded_.end() && decodedBytes_ + bytes > limit;) {
      if (kept->second.picture.Shared()) {
        ++kept;
      } else {
        decodedBytes_ -= kept->second.bytes;
        kept = decoded_.erase(kept);
      }
    }
    if (decodedBytes_ + bytes > limit) {
      // A picture larger than the whole limit ends up here as well, after the unshared ones were
      // dropped. Since this is not recorded as a failure, the next request for the address queues
      // it again.
      return {.error = "Too many pictures are shown at once to keep another", .lasting = false};
    }
    decodedBytes_ += bytes;
    // The address cannot be in the map yet, as Load answers known pictures without a download. So
    // no older entry is overwritten with its bytes still counted.
    const Kept& kept = decoded_[url] = {Sprite(url, std::move(bitmap)), bytes};
    return {kept.picture};
  }

  std::map<std::string, Kept> decoded_;
  std::size_t decodedBytes_ = 0;
  std::map<std::string, Failure> failed_;
  std::map<std::string, Event<const Result&>> awaited_;
  std::deque<std::string> queue_;
  int running_ = 0;
};

}  // namespace

void Load(Image& target, Request request) {
  auto& downloads = PerRun<Downloads>();
  if (request.url.starts_with(kAssetScheme)) {
    downloads.Answer(target, request, FindBundled(request.url.substr(kAssetScheme.size())));
  } else if (Application::IsWebAddress(request.url)) {
    downloads.Load(target, std::move(request));
  } else {
    downloads.Answer(target, request, {.error = "Only http, https and asset addresses are loaded"});
  }
}

}  // namespace ImageLoader
