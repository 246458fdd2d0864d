/*
 * Fills a store element with its game's title, colour and picture, and sizes the title's area a
 * frame later. The derived class loads the picture and ends in Show, which fades the cover away.
 */
#include "Orvane/CrossPromo/CrossPromoStoreElement.h"

#include "Engine/Host/Application.h"

namespace Orvane::CrossPromo {

void CrossPromoStoreElement::Initialize(int index, Utilities::LanguageCode systemLanguage) {
  Start(SetNameAreaSize());
  m_systemLanguage = systemLanguage;
  SetGame(index);
  LoadData();
}

void CrossPromoStoreElement::LoadData() {
  LoadPicture();
  m_gameNameText->SetText(Loader().GetGameName(Game().m_indexInRetrievedList, m_systemLanguage));
  m_background->color = Game().m_color;
}

// Only then has the layout given the element its size.
Routine CrossPromoStoreElement::SetNameAreaSize() {
  co_await EndOfFrame();
  ResizeGameNameBox();
}

Routine CrossPromoStoreElement::CR_FadeIn(float duration) {
  co_await Fade(duration, [this](float share) { m_fadeImg->color = kWhite.WithAlpha(1 - share); });
  // The last share stays below 1, so a trace of the cover is left until it is switched off here.
  m_fadeImg->Object().SetActive(false);
  button->interactable = true;
}

void CrossPromoStoreElement::Click() const {
  const bool throughBar = Loader().StoreThrough() == Utilities::StoreThrough::BannerGame;
  // The link depends on how the store was entered, not on which game was tapped in the bar.
  const std::string& link =
      Game().m_links[throughBar ? CrossPromoGameInfo::kBannerLink : CrossPromoGameInfo::kStoreLink];
  Application::OpenUrl(Utilities::AddParamsToURL(link, {{"pscn", Loader().StoreOrigin()}}));
}

}  // namespace Orvane::CrossPromo
