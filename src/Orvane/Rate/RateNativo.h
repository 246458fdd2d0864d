// Asks for a rating through the store's own ("native") review sheet, or failing that on the app's store page.
#pragma once

#include <string>

#include "Orvane/Utility/Singleton.h"
#include "Sdk/MakerAddresses.h"

namespace Orvane {

class RateNativo : public Singleton<RateNativo> {
 public:
  // The package identifier goes on its end. While it is empty, no page is opened.
  std::string googlePlayStoreUrl = MakerAddresses::StorePage("");

  // Ignored while an earlier request is still under way.
  void Rate();

  void SetIOSIDNumber(std::string iOSidNumber) { iOS_id_number = std::move(iOSidNumber); }

 private:
  void OnAppFocus(bool hasFocus) override;
  Routine Review();

  std::string iOS_id_number;
  bool androidRateRequested = false;
  bool abrirUrl = false;  // "open the address": nothing has taken the focus since the request
};

}  // namespace Orvane
