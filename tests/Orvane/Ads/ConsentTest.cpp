#include "Engine/Storage/Preferences.h"
#include "Orvane/Ads/Core/ModifyConsentButton.h"
#include "Sdk/UserMessaging/LocalConsentForm.h"
#include "Sdk/UserMessaging/LocalUserMessaging.h"
#include "Support/AdNetworksTest.h"

using namespace Orvane;
using namespace Sdk;

namespace {

class ConsentTest : public AdNetworksTest {
 protected:
  // The form is recognized by its accept button.
  static bool FormIsOpen() { return OnScreen(LocalConsentForm::kAccept); }

  static void AddModifyButton() {
    Build([](GameObject& object) {
      object.name = "Modify";
      object.Add<Button>();
      object.Add<ModifyConsentButton>();
    });
  }
};

TEST_F(ConsentTest, TheFormIsAskedOnceWhereTheLawCallsForItAndCanBeReopened) {
  Launch("es_ES");
  AddModifyButton();
  Settle();
  EXPECT_FALSE(consent->IsInitialized());
  Click(LocalConsentForm::kDecline);
  // Declining is an answer too: the consent step ends and the ads may start.
  EXPECT_TRUE(consent->IsInitialized());
  EXPECT_EQ(static_cast<LocalMobileAds&>(Get<MobileAds>()).configuration.tagForUnderAgeOfConsent, true);
  // Two rounds, because the form must open again after it has already been reopened once.
  for (int again = 0; again < 2; ++again) {
    Click("Modify");
    Click(LocalConsentForm::kAccept);
  }

  // The answer is kept from the first launch, so the second one is through without a form.
  Launch("es_ES");
  Settle();
  EXPECT_FALSE(FormIsOpen());
  EXPECT_TRUE(consent->IsInitialized());
}

TEST_F(ConsentTest, ElsewhereThereIsNeitherFormNorButton) {
  Launch("en_US");
  AddModifyButton();
  Settle();
  EXPECT_TRUE(consent->IsInitialized());
  EXPECT_FALSE(FormIsOpen());
  EXPECT_FALSE(OnScreen("Modify"));
}

TEST_F(ConsentTest, AManualFormWaitsToBeReleased) {
  Launch("de_DE");
  // Has to be set between the launch and Settle, before the form would come up by itself. The
  // release then needs a Settle of its own until the form is there to be clicked.
  consent->m_manualConsentShow = true;
  Settle();
  EXPECT_FALSE(FormIsOpen());
  consent->ManualConsentFormToInitialize();
  EXPECT_TRUE(Logged("[ConsentManager] Manual Consent Initialization"));
  Settle();
  Click(LocalConsentForm::kAccept);
  EXPECT_TRUE(consent->IsInitialized());
}

// After a successful update, both statuses are logged and the requirement says whether the user is under the law; a
// form is shown unless consent is not required or already obtained, and the ads may start once they may be requested.
TEST_F(ConsentTest, EachStatusAfterAnUpdateIsLoggedAndDecidesWhetherTheFormShows) {
  struct Case {
    const char* locale;
    bool answeredBefore, statusLearnt;
    const char *requirement, *status;
    bool form;
    InitializationStatus end;  // after the form's answer, if it shows
  };
  // In the last row the update succeeds without learning a status. Unknown is neither NotRequired
  // nor Obtained, so the form shows, but even an accepted form leaves the status at FAIL because
  // the ads may still not be requested.
  for (const Case& row : {Case{"en_US", false, true, "NotRequired", "NotRequired", false, InitializationStatus::PASS},
                          Case{"es_ES", false, true, "Required", "Required", true, InitializationStatus::PASS},
                          Case{"es_ES", true, true, "Required", "Obtained", false, InitializationStatus::PASS},
                          Case{"es_ES", false, false, "Unknown", "Unknown", true, InitializationStatus::FAIL}}) {
    const std::string what = fmt::format("{}, a status {}", row.locale, row.status);
    Launch(row.locale);
    if (row.answeredBefore) Preferences::SetInt(LocalUserMessaging::kAnswerKey, 1);
    Use<UserMessaging, LocalUserMessaging>().updateLearnsStatus = row.statusLearnt;
    // Removes what the launch itself has logged, so that the lines found below come from this
    // update.
    logged.clear();
    Settle();
    EXPECT_TRUE(Logged("Consent info updated")) << what;
    EXPECT_TRUE(Logged(fmt::format("PrivacyOptionsRequirementStatus: {}", row.requirement))) << what;
    EXPECT_TRUE(Logged(fmt::format("[AdsManager] ConsentStatus = {}", row.status))) << what;
    EXPECT_EQ(consent->isUserUnderGDPR(), row.requirement == std::string_view("Required")) << what;
    // An assertion, since the click on the form makes no sense if the form is not as expected.
    ASSERT_EQ(FormIsOpen(), row.form) << what;
    if (row.form) Click(LocalConsentForm::kAccept);
    EXPECT_EQ(consent->initializationStatus(), row.end) << what;
  }
}

// A failed update is written to the error log in two lines, the second naming the misconfiguration or, for any other
// code, the unknown error as the logs have always spelt it; a form that fails is a plain line with the SDK's words.
TEST_F(ConsentTest, OnlyAMisconfiguredPublisherPassesDespiteAFailure) {
  struct Case {
    Step failing;
    int updateError;
    InitializationStatus status;
    std::vector<std::string> errors, lines;
  };
  const std::string loadFailed = "Error loading consent form. Error code: 1. Error msg:";
  // Code 3 lets the ads start without consent information, any other update failure does not. A
  // form that cannot be loaded leaves the step pending, while one that cannot be shown fails it;
  // neither writes to the error log.
  for (const Case& row :
       {Case{LocalUserMessaging::kUpdate,
             3,
             InitializationStatus::PASS,
             {"Error updating consent info. Error code: 3. Error msg:No connection",
              "Error 3: Publishers misconfig. Initialize Ad System"}},
        Case{LocalUserMessaging::kUpdate,
             2,
             InitializationStatus::FAIL,
             {"Error updating consent info. Error code: 2. Error msg:No connection", "Error 2: Unkown"}},
        Case{
            LocalUserMessaging::kLoadForm, 0, InitializationStatus::PENDING, {}, {loadFailed + "No form is available"}},
        Case{LocalUserMessaging::kShowForm,
             0,
             InitializationStatus::FAIL,
             {},
             {loadFailed + "The form could not be shown"}}}) {
    Launch("fr_FR");
    std::vector<std::string> errors, lines;
    struct : Referable {
    } listener;  // hears this launch only
    Log::OnLine().Add(listener, [&](Log::Level level, const std::string& line) {
      if (!line.starts_with("[")) (level == Log::Level::Error ? errors : lines).push_back(line);  // not the service's
    });
    // The code is set for every row, but matters just where the update is the failing step; the
    // form rows carry 0.
    Use<UserMessaging, LocalUserMessaging>().updateError.code = row.updateError;
    row.failing.Set(Outcome::Fail);
    Settle();
    EXPECT_EQ(consent->initializationStatus(), row.status) << row.failing.name;
    // Errors must match completely, so an extra one fails the test. Plain lines are merely
    // searched for, because others are logged as well.
    EXPECT_EQ(errors, row.errors) << row.failing.name;
    for (const std::string& line : row.lines) EXPECT_THAT(lines, testing::Contains(line)) << row.failing.name;

    // With the step mended, two seconds are enough for a failed consent step to try again and
    // bring up the form. A step that has passed or is still pending does not try again, so no form
    // appears.
    row.failing.Set(Outcome::Succeed);
    RunSeconds(2);
    EXPECT_EQ(FormIsOpen(), row.status == InitializationStatus::FAIL) << row.failing.name;
  }
}

}  // namespace
