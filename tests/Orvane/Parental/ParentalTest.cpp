#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Canvas.h"
#include "Orvane/Parental/AgeVerification.h"
#include "Orvane/Parental/AgeVerificationButton.h"
#include "Orvane/Parental/OpenHyperlinks.h"
#include "Orvane/Parental/ParentalPanel.h"
#include "Orvane/Popups/PopupTemplates.h"
#include "Support/AdNetworksTest.h"

namespace Orvane {
namespace {

struct ParentalTest : AdNetworksTest {
  ParentalTest() {
    settings.openUrl = [this](const std::string& url) { opened.push_back(url); };
    Launch();
    Build([this](GameObject& object) {
      AddPopupManager(object, kWhite);
      auto frame = AddPopup(object, "Gate", {.size = {200, 200}});
      auto& gate = frame.popup.Object().Add<AgeVerification>();
      gate._popup = frame.popup;
      gate.solution = frame.window.Add<Label>();
      gate.shakeAnimator = frame.window.Add<Animator>();
      gate.shakeAnimator->Add("rest", 0);
      gate.shakeAnimator->Add("shake", 1);
      for (int i = 0; i < 10; ++i) gate.num_buttons.push_back(frame.window.AddChild("Digit").Add<Button>());
      this->gate = gate;
      for (const char* name : {"First", "Second"}) {
        auto& gated = object.AddChild(name).Add<AgeVerificationButton>();
        gated.button = gated.Object().Add<Button>();
        gated.onClickAfterAgeVerification.Add(*this, [this, name] { ran += name; });
      }
    }).KeepAcrossScenes();
    Settle();
  }

  // What the gate does with a year: "pass", "shake", or "" while it waits for more.
  std::string Enter(const std::string& digits) {
    Click("First");
    for (const char digit : digits) gate->PutChar(digit - '0');
    RunFrames(2);
    if (!ran.empty()) return std::exchange(ran, {}) == "First" ? "pass" : "wrong action";
    const bool shook = gate->shakeAnimator->IsIn("shake");
    gate->popup().Close();
    Settle();
    return shook ? "shake" : "";
  }

  Ref<AgeVerification> gate;
  std::string ran;
  std::vector<std::string> opened;
};

TEST_F(ParentalTest, TheGateLetsInOnlyTheYearsOfGrownUps) {
  const int year = AgeVerification::CurrentYear();
  const std::pair<int, const char*> cases[] = {
      {year - 18, "pass"}, {year - 17, "shake"}, {year - 120, "pass"}, {year - 121, "shake"},
      {year + 3, "shake"}, {year - 40, "pass"},  {0, "shake"},
  };
  for (const auto& [entry, result] : cases) {
    EXPECT_EQ(Enter(fmt::format("{:04}", entry)), result) << entry;
  }
  for (const char* entry : {"1", "19", "198"}) EXPECT_EQ(Enter(entry), "") << entry;
}

TEST_F(ParentalTest, AGateClosedWithoutAYearForgetsWhatAskedForIt) {
  Click("First");
  gate->PutChar(1);
  gate->popup().Close();
  Settle();
  Click("Second");
  EXPECT_EQ(gate->solution->Text(), "_ _ _ _") << "each opening starts empty";
  for (const char digit : std::to_string(AgeVerification::CurrentYear() - 30)) gate->PutChar(digit - '0');
  EXPECT_EQ(ran, "Second");
  EXPECT_FALSE(gate->popup().isOpen());
}

TEST_F(ParentalTest, LinksMarkTheDepartureAndOpenOnlyWebAddresses) {
  auto* panel = Build([](GameObject& object) {
                  auto& panel = object.Add<ParentalPanel>();
                  panel.popup = object.Add<Popup>();
                  for (auto& button : panel.socialMediaButtons) button = object.AddChild("Social").Add<Button>();
                }).Get<ParentalPanel>();
  Settle();
  panel->socialMediaButtons[1]->onClick.Raise();
  ads->ShowAppOpenAd();
  EXPECT_TRUE(ads->appOpen().loaded && !ads->appOpen().showing) << "no app-open ad on the way back";

  panel->RRSS_URL[2] = "file:///etc/passwd";
  panel->socialMediaButtons[2]->onClick.Raise();
  EXPECT_THAT(opened, testing::ElementsAre(MakerAddresses::kSocialProfiles[1]));
}

using OpenHyperlinksTest = EngineTest;

TEST_F(OpenHyperlinksTest, ALinkInATextLightsUpUnderThePointerAndOpensWhenTapped) {
  std::vector<std::string> opened;
  settings.openUrl = [&](const std::string& url) { opened.push_back(url); };
  Relaunch();
  const char* text = R"(<link="https://www.example.org/help">help</link>)";
  Label& label = AddLabel(AddCanvas(Scenes::Root()), text, {.size = {900, 300}}, {.size = 80, .rich = true});
  auto& links = label.Object().Add<OpenHyperlinks>();
  InputFeed::FingerDown(0, Screen::Bounds().Center());
  InputFeed::FingerUp(0);
  RunFrames(2);
  EXPECT_TRUE(links.isLinkHighlighted());
  EXPECT_NE(label.highlightedLink, RichText::kNoLink);
  EXPECT_THAT(opened, testing::ElementsAre("https://www.example.org/help"));
  InputFeed::FingerDown(0, Screen::Bounds().Center() + Vec2{0, 600});
  InputFeed::FingerUp(0);
  RunFrames(2);
  EXPECT_EQ(label.highlightedLink, RichText::kNoLink) << "off the link, its colour comes back";
}

}  // namespace
}  // namespace Orvane
