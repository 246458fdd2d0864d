// Links from remote configuration: the address check, taking a query apart and adding parameters to it, and the
// bundled pictures that an address may name. The first line is the address and each later one a key=value pair.
#include <algorithm>

#include "Engine/Host/Application.h"
#include "Engine/Storage/Assets.h"
#include "Fuzz.h"
#include "Orvane/CrossPromo/RetrievedCrossPromoInfo.h"

using namespace Orvane::CrossPromo;

namespace {

struct Input {
  std::string url;
  Utilities::URLParams parameters;
};

// Accepts any bytes. "u\nk=a=b\nflag" gives the address "u" and the pairs ("k", "a=b") and
// ("flag", ""): a line is cut at its first equals sign, and one without it is all key.
Input Split(std::string_view text) {
  Input input{std::string(text.substr(0, text.find('\n')))};
  // Without a line break, size + 1 would go past the end, which remove_prefix does not allow;
  // hence the min here and below.
  text.remove_prefix(std::min(input.url.size() + 1, text.size()));
  while (!text.empty()) {
    const std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    const std::size_t equals = std::min(line.find('='), line.size());
    input.parameters.emplace_back(line.substr(0, equals), line.substr(std::min(equals + 1, line.size())));
  }
  return input;
}

bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
  // Compares whole path components after resolving "..", without touching the disk. Thus
  // "a/b/../c" is not inside "a/b", and neither is "a/bc", which a comparison of characters would
  // let through.
  const auto [end, unused] = std::ranges::mismatch(folder, path.lexically_normal());
  return end == folder.end();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto [url, parameters] = Split(Fuzz::Text(data, size));

  const std::string linked = Utilities::AddParamsToURL(url, parameters);
  Fuzz::Expect(Utilities::AddParamsToURL(linked, parameters) == linked,
               "adding the same parameters twice changes nothing");
  const auto found = Utilities::GetURLParams(linked);
  for (const auto& [key, value] : parameters) {
    // Keys are found in their escaped form, so the one given is escaped before the search. Values
    // are not compared.
    const auto kept = std::ranges::find(found, Utilities::EscapeURL(key), &Utilities::URLParams::value_type::first);
    Fuzz::Expect(kept != found.end(), "each parameter is in the link");
  }
  if (const auto fragment = url.find('#'); fragment != url.npos) {
    // Cut from the first "#" of the original address, so whatever is added must go in front of it.
    Fuzz::Expect(linked.ends_with(url.substr(fragment)), "the fragment stays last");
  }
  if (Application::IsWebAddress(url)) Fuzz::Expect(Application::IsWebAddress(linked), "a web address stays one");

  // The same input serves as bundle name and as address, so both ways of making a link meet
  // arbitrary text.
  const RetrievedGameInfo game{.Android_Bundle = url, .Android_URL = url};
  for (const std::string& link : game.GetLinks(parameters.empty() ? "" : parameters.front().second)) {
    Fuzz::Expect(Application::IsWebAddress(link), "a game's link is a web address");
  }

  // Most inputs name no picture; the check concerns those that do, where ".." might lead out of
  // the folder.
  if (const auto bundled = Assets::Find(url)) Fuzz::Expect(IsInside(*bundled, Assets::Folder()), "assets stay inside");
  return 0;
}
