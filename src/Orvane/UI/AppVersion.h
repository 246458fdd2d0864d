// Shows the app's version in a label.
#pragma once

#include "Engine/Graphics/Label.h"
#include "Engine/Host/Application.h"

namespace Orvane {

class AppVersion : public Component {
 public:
  Ref<Label> _version;

 private:
  void OnFirstFrame() override { _version->SetText(Application::Version()); }
};

}  // namespace Orvane
