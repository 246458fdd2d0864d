/*
 * Drives a gate that asks for a year of birth, the link buttons of a panel, links inside texts and
 * the refitting of a panel's boxes, with opened addresses recorded in a list. The fixtures build
 * their objects in the constructor, and the tests act on them by clicks, digits, raised events or
 * simulated fingers, then read what was run, opened or resized. Fingers and timers need frames to
 * be run before their effect can be read, while a digit typed into the gate works at once. The
 * layout fixture derives from the gate's, so it has the same launch and popup manager.
 */
#include <fmt/chrono.h>

#include <ctime>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/VerticalLayout.h"
#include "Orvane/Localization/Localization.h"
#include "Orvane/Localization/LocalizationTemplate.h"
#include "Orvane/Parental/AgeVerification.h"
#include "Orvane/Parental/AgeVerificationButton.h"
#include "Orvane/Parental/OpenHyperlinks.h"
#include "Orvane/Parental/ParentalPanel.h"
#include "Orvane/Popups/PopupTemplates.h"
#include "Orvane/Rate/RateNativo.h"
#include "Sdk/InAppReview/LocalInAppReview.h"
#include "Support/AdNetworksTest.h"

namespace Orvane {
namespace {

// Holds one gate and two buttons that go through it. The actions let through append their names to
// `ran`, so a wrong or doubled action shows there as well as a missing one.
struct ParentalTest : AdNetworksTest {
  ParentalTest() {
    // Set before Launch, so that the engine starts with the recorder in place.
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
      // Two actions with different names let a test tell whose request the gate carried out.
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
    // PutChar takes the digit's value and not its character, hence the subtraction: '7' - '0' is
    // 7.
    for (const char digit : digits) gate->PutChar(digit - '0');
    RunFrames(2);
    // The exchange empties `ran` for the next call. A pass returns without closing the popup,
    // because the gate closes it itself.
    if (!ran.empty()) return std::exchange(ran, {}) == "First" ? "pass" : "wrong action";
    const bool shook = gate->shakeAnimator->IsIn("shake");
    // After a refused or unfinished year the popup is closed by hand, so that the next call begins
    // with a fresh opening. The shake is read before this, while the gate is still up.
    gate->popup().Close();
    Settle();
    return shook ? "shake" : "";
  }

  Ref<AgeVerification> gate;
  std::string ran;
  std::vector<std::string> opened;
};

// The year of the device's own calendar, read apart from the gate.
int ThisYear() { return std::stoi(fmt::format("{:%Y}", fmt::localtime(std::time(nullptr)))); }

// Age is the plain difference of years, and both 18 and 120 are let in. In 2024 that would be 2006
// back to 1904, while 2007 and 1903 shake; a year to come gives a negative age and shakes too.
TEST_F(ParentalTest, TheGateLetsInOnlyTheYearsOfGrownUps) {
  const int year = ThisYear();
  const std::pair<int, const char*> cases[] = {
      {year - 18, "pass"}, {year - 17, "shake"}, {year - 120, "pass"}, {year - 121, "shake"},
      {year + 3, "shake"}, {year - 40, "pass"},  {0, "shake"},
  };
  for (const auto& [entry, result] : cases) {
    // The padding matters for 0, which becomes "0000": the gate judges at the fourth digit, and a
    // lone "0" would leave it waiting.
    EXPECT_EQ(Enter(fmt::format("{:04}", entry)), result) << entry;
  }
  for (const char* entry : {"1", "19", "198"}) EXPECT_EQ(Enter(entry), "") << entry;
}

// If the request of First outlived the closing, `ran` would hold "First" at the end, alone or
// beside "Second".
TEST_F(ParentalTest, AGateClosedWithoutAYearForgetsWhatAskedForIt) {
  Click("First");
  gate->PutChar(1);
  gate->PutChar(9);
  EXPECT_EQ(gate->solution->Text(), "19") << "each digit goes on the end of what was typed";
  gate->popup().Close();
  Settle();
  Click("Second");
  EXPECT_EQ(gate->solution->Text(), "") << "each opening starts empty";
  // No frame is run before the checks below, so the fourth digit itself has to run the action and
  // close the popup.
  for (const char digit : std::to_string(ThisYear() - 30)) gate->PutChar(digit - '0');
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
  // The click event is raised directly, so the button needs no place on the screen where a finger
  // could reach it.
  panel->socialMediaButtons[1]->onClick.Raise();
  ads->ShowAppOpenAd();
  // The ad must be loaded as well as not showing, or the check would also pass when there was no
  // ad to show.
  EXPECT_TRUE(ads->appOpen().loaded && !ads->appOpen().showing) << "no app-open ad on the way back";

  // Replaces the address at the index of the button raised next; `opened` must still hold just the
  // page from before.
  panel->RRSS_URL[2] = "file:///etc/passwd";
  panel->socialMediaButtons[2]->onClick.Raise();
  EXPECT_THAT(opened, testing::ElementsAre("https://clips.example.org/@kavelo")) << "the TikTok page";

  // Takes back the mark left by the social button, so that the last check depends on the mark set
  // by the link in the text.
  ads->UnsetAppPausedInternally();
  const char* text = R"(<link="https://www.example.org/help">help</link>)";
  AddLabel(AddCanvas(Scenes::Root(), nullptr, 100), text, {.size = {900, 300}}, {.size = 80, .rich = true})
      .Object()
      .Add<OpenHyperlinks>();
  RunFrames(2);
  InputFeed::FingerDown(0, Screen::Bounds().Center());
  InputFeed::FingerUp(0);
  RunFrames(2);
  ads->ShowAppOpenAd();
  EXPECT_EQ(opened.back(), "https://www.example.org/help");
  EXPECT_FALSE(ads->appOpen().showing) << "no app-open ad on the way back from a link in a text";
}

TEST_F(ParentalTest, TheFixedAddressesHaveTheFormsOfTheStoreAndTheMakersSite) {
  auto* panel = Build([](GameObject& object) { object.Add<ParentalPanel>(); }).Get<ParentalPanel>();
  Scenes::Root().Add<RateNativo>();
  Settle();
  Sdk::LocalInAppReview::kRequest.Set(Sdk::Outcome::Fail);  // so that rating falls back to the store page
  // The host is left open by [^/?]+ while the path is fixed. MatchesRegex compares the whole
  // address, so a further parameter after the id would fail.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { panel->ClickMoreGames(); }, R"(https://[^/?]+/store/apps/dev\?id=[^&]+)"},
      {[&] { panel->OpenPrivacy(); }, R"(https://[^/?]+/privacy_policy\.html)"},
      {[&] { panel->ClickRateApp(); }, R"(https://[^/?]+/store/apps/details\?id=org\.example\.[a-z]+)"},
  };
  for (const auto& [open, address] : cases) {
    open();
    Settle();
    // Emptying `opened` for each case makes ElementsAre ask for exactly one address per action.
    EXPECT_THAT(std::exchange(opened, {}), testing::ElementsAre(testing::MatchesRegex(address)));
  }
}

// A panel whose column holds a text that may need more lines, above a box of fixed height.
struct PanelLayoutTest : ParentalTest {
  // kBuiltText differs from the 50 that one fitted line takes, so a text still at its built height
  // can't pass for a fitted one. Around one line the fitted column is 50 + 10 + 100 = 160 high.
  static constexpr float kGap = 10, kBox = 100, kBuiltText = 60;
  static constexpr const char* kLongText = "A text so long in this language that it needs three lines or more";

  PanelLayoutTest() {
    Build(BuildLocalization);
    Build([this](GameObject& object) {
      auto frame = AddPopup(object, "Panel", {.size = {600, 400}});
      GameObject& column = frame.window.AddChild("Column", {.size = {500, 0}});
      column.Add<VerticalLayout>().spacing = kGap;
      auto& outer = column.Add<ContentSizeFitter>();
      text = AddLabel(column, "One line", {.size = {500, kBuiltText}}, {.size = 50});
      // This fitter sits inside the column's and has to work first, since the column's height is
      // summed from the text's.
      text->Object().Add<ContentSizeFitter>();
      column.AddChild("Box", {.size = {500, kBox}});
      panel = frame.popup.Object().Add<ParentalPanel>();
      panel->popup = frame.popup;
      panel->contentSizeFitter = outer;
      this->column = column;
    });
    Settle();
  }

  // The text's height when the column has been fitted around it, or else 0.
  float FittedTextHeight() const {
    // A column fitted too early fails the equality: 160 around a text that has since grown to 150
    // gives 0, and both checks below are then false.
    const float height = text->Object().Size().y;
    return column->Size().y == height + kGap + kBox ? height : 0;
  }
  // The limit is 120, so three lines of 50 pass with 150 and two lines with 100 do not.
  bool FittedToALongText() const { return FittedTextHeight() > 2 * kBuiltText; }
  bool FittedToOneLine() const { return FittedTextHeight() == 50; }

  Ref<ParentalPanel> panel;
  Ref<Label> text;
  Ref<GameObject> column;
};

// No frame runs between Open and the check, so the fitting has to happen within Open.
TEST_F(PanelLayoutTest, OpeningFitsTheTextsBoxAndThenTheBoxesThatHoldIt) {
  text->SetText(kLongText);
  panel->popup->Open();
  EXPECT_TRUE(FittedToALongText()) << "text " << text->Object().Size().y << ", column " << column->Size().y;
}

TEST_F(PanelLayoutTest, AChangeOfLanguageIsFittedOneSecondOfGameTimeLater) {
  struct Case {
    const char* name;
    float scale;
    double waited;
    bool fitted;
  };
  const Case cases[] = {{"not before the second", 1, 0.9, false},
                        {"at the second", 1, 1.05, true},
                        {"frozen while time stands still", 0, 5, false}};
  for (const auto& [name, scale, waited, fitted] : cases) {
    // Starts the case from boxes fitted to one line; the long text set afterwards stays unfitted
    // until the delayed fitting comes.
    text->SetText("One line");
    panel->AdaptContentSize();
    text->SetText(kLongText);
    Time::SetScale(scale);
    Localization::Instance()->OnChangeLanguage.Raise();
    RunSeconds(waited);
    Time::SetScale(1);
    EXPECT_EQ(FittedToALongText(), fitted) << name;
    // Lets a pending fitting run out. The first case ends with 0.1 s of its wait left, which would
    // otherwise end inside the second case and pass for that case's own.
    RunSeconds(1.1);
  }
}

// Counted from the first change, the second comes at 0.5 s, so fittings are due at 1.0 and 1.5 s;
// the checks fall at 1.1, 1.3 and 1.6 s. One timer restarted by the second change would fail the
// first check, and one that ignored that change would fail the last.
TEST_F(PanelLayoutTest, EachChangeOfLanguageHasAFittingOfItsOwn) {
  text->SetText(kLongText);
  Localization::Instance()->OnChangeLanguage.Raise();
  RunSeconds(0.5);
  Localization::Instance()->OnChangeLanguage.Raise();
  RunSeconds(0.6);
  EXPECT_TRUE(FittedToALongText()) << "the first change is fitted a second after it";
  text->SetText("One line");
  RunSeconds(0.2);
  EXPECT_FALSE(FittedToOneLine());
  RunSeconds(0.3);
  EXPECT_TRUE(FittedToOneLine()) << "the second change is fitted a second after it";
}

using OpenHyperlinksTest = EngineTest;

TEST_F(OpenHyperlinksTest, ALinkInATextLightsUpUnderThePointerAndOpensWhenTapped) {
  std::vector<std::string> opened;
  settings.openUrl = [&](const std::string& url) { opened.push_back(url); };
  // Starts the engine again with the opener set just above.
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
  // This tap lands 600 away from the first, twice the label's height, and so misses the link.
  InputFeed::FingerDown(0, Screen::Bounds().Center() + Vec2{0, 600});
  InputFeed::FingerUp(0);
  RunFrames(2);
  EXPECT_EQ(label.highlightedLink, RichText::kNoLink) << "off the link, its colour comes back";
}

}  // namespace
}  // namespace Orvane
