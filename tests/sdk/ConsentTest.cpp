// The consent popup: which window it shows, what accepting and closing do, where its links go,
// and the ad network's own form in the GDPR region.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Application.h"
#include "engine/ui/Button.h"
#include "outside/mediation/SimulatedMediation.h"
#include "sdk/Vantorell/Ads/VantorellAds.h"
#include "sdk/Vantorell/Consent/GdprManager.h"
#include "sdk/Vantorell/Consent/GdprPopup.h"
#include "sdk/Vantorell/Localization/VantorellLocalization.h"
#include "sdk/Vantorell/Vantorell.h"
#include "tests/sdk/SdkFixture.h"

namespace vantorell {
namespace {

// Shows the popup through Vantorell::ShowGDPRPopup and checks it from the outside: the active
// window, the stored preference, the consent the simulated network received and the URLs handed to
// the opener. The fixture prepares the scene, the popup's prefab, the network and the opener
// before a test body runs. Tests then set the two inputs that pick a window, the saved consent and
// the link rows of the text table, and these must be in place before the popup is shown. Closing
// takes effect at once, while the removal after accepting is checked one frame later.
LocalizationData Link(const char* key, const char* url) {
    LocalizationData row;
    row.code = key;
    row.en = url;
    return row;
}

class Consent : public testing::SdkTest {
protected:
    Consent() {
        engine->registry().Register("Menu", [](engine::Scene&) {});
        engine->scenes().LoadScene("Menu");
        engine->resources().RegisterPrefab(GdprPopup::kResourceName, GdprPopup::BuildPrefab);
        Step();
        network = std::make_shared<catnook::outside::SimulatedMediation>(
            catnook::outside::SimulatedMediationSettings{});
        VantorellAds::SetMediation(network);
        // The opener records instead of opening a browser, so a test can compare the URLs in the
        // order they were asked for.
        engine::Application::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
    }

    // Gives "" when there is no popup or its object is inactive. Otherwise the names of all active
    // windows are joined, so two windows shown together give a text that matches no expected name.
    static std::string ShownWindow() {
        auto* popup = GdprPopup::instance();
        if (!popup || !popup->gameObject().activeSelf()) return "";
        std::string shown;
        for (auto* window : {popup->releaseWindowWithAccept, popup->releaseWindowWithClose,
                             popup->testWindowWithAccept, popup->testWindowWithClose})
            if (window->activeSelf()) shown += window->name();
        return shown;
    }
    // Gives null for a null window, a missing child or a child without a Button, so a test can
    // assert on the result before clicking.
    static engine::Button* ButtonIn(engine::GameObject* window, const char* name) {
        auto* object = window ? window->Find(name) : nullptr;
        return object ? object->GetComponent<engine::Button>() : nullptr;
    }

    std::shared_ptr<catnook::outside::SimulatedMediation> network;
    std::vector<std::string> opened;
};

// Both links must have text in the table for a release window; with the terms link alone the test
// window still shows. The consent then picks the variant: accept while it is not given, close once
// it is.
TEST_F(Consent, TheWindowFollowsTheLinksAndTheConsent) {
    struct Case {
        bool consent;
        std::vector<LocalizationData> rows;
        const char* window;
    } cases[] = {
        {false, {}, "testWindowWithAccept"},
        {true, {}, "testWindowWithClose"},
        {false, {Link(GdprPopup::kTermOfUseKey, "https://t")}, "testWindowWithAccept"},
        {false,
         {Link(GdprPopup::kTermOfUseKey, "https://t"), Link(GdprPopup::kPrivacyPolicyKey, "https://p")},
         "releaseWindowWithAccept"},
        {true,
         {Link(GdprPopup::kTermOfUseKey, "https://t"), Link(GdprPopup::kPrivacyPolicyKey, "https://p")},
         "releaseWindowWithClose"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        // The consent and the table are replaced on each pass, so no case depends on what an
        // earlier one left behind.
        GdprManager::SaveGDPRConsent(c.consent);
        VantorellLocalization::Setup(c.rows);
        Vantorell::ShowGDPRPopup();
        EXPECT_EQ(ShownWindow(), c.window);
        ASSERT_TRUE(GdprPopup::instance());
        EXPECT_EQ(GdprPopup::instance()->gameObject().name(), "[GdprPopup]");
        // Closes the popup so that the next pass shows it afresh with its own consent and links.
        GdprPopup::instance()->ClickClose();
    }
}

TEST_F(Consent, AcceptingStoresTheConsentTellsTheNetworkAndRemovesThePopup) {
    Vantorell::ShowGDPRPopup();
    auto* popup = GdprPopup::instance();
    ASSERT_TRUE(popup);
    ASSERT_EQ(engine->scenes().persistentScene().Find("[GdprPopup]"), &popup->gameObject())
        << "kept across scenes";
    auto* accept = ButtonIn(popup->testWindowWithAccept, "acceptButton");
    ASSERT_TRUE(accept);
    ASSERT_TRUE(accept->Click());
    EXPECT_TRUE(network->hasUserConsent());
    EXPECT_EQ(prefs.GetInt(GdprManager::kConsentKey, 0), 1);
    // The consent is checked right after the click, but the popup's removal needs this frame to
    // have passed.
    Step();
    EXPECT_FALSE(GdprPopup::instance());
    EXPECT_EQ(engine->scenes().persistentScene().Find("[GdprPopup]"), nullptr);

    // Shown again, it is built anew and offers only to close.
    Vantorell::ShowGDPRPopup();
    // No links are set, so it is still a test window; the consent stored by the click above turns
    // accept into close.
    EXPECT_EQ(ShownWindow(), "testWindowWithClose");
}

TEST_F(Consent, ClosingKeepsTheConsentAsItWas) {
    Vantorell::ShowGDPRPopup();
    GdprPopup::instance()->ClickClose();
    EXPECT_EQ(ShownWindow(), "");
    EXPECT_FALSE(GdprManager::gdprConsent());
    EXPECT_FALSE(network->hasUserConsent());
    // The default of 0 lets this hold whether the key was never written or was written as 0.
    EXPECT_EQ(prefs.GetInt(GdprManager::kConsentKey, 0), 0);
}

TEST_F(Consent, LinksOpenTheTableTextThenTheConfiguredLinkThenTheArgument) {
    GdprManager::statics.gdprTermOfUseLink = "https://cfg/terms";
    GdprManager::statics.gdprPrivacyPolicyLink = "https://cfg/privacy";
    Vantorell::ShowGDPRPopup();
    auto* popup = GdprPopup::instance();
    ButtonIn(popup->testWindowWithAccept, "termsOfUseButton")->Click();
    ButtonIn(popup->testWindowWithAccept, "privacyPolicyButton")->Click();
    popup->OpenURL("https://other");
    VantorellLocalization::Setup({Link(GdprPopup::kTermOfUseKey, "https://table/terms")});
    popup->OpenURL(GdprPopup::kTermOfUseKey);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://cfg/terms", "https://cfg/privacy", "https://other",
                                                "https://table/terms"}));
}

TEST_F(Consent, TheGdprRegionGetsTheNetworksOwnForm) {
    catnook::outside::SimulatedMediationSettings settings;
    settings.gdprRegion = true;
    network = std::make_shared<catnook::outside::SimulatedMediation>(settings);
    // The network must be swapped before the popup is asked for, since its region decides which
    // form appears.
    VantorellAds::SetMediation(network);
    Vantorell::ShowGDPRPopup();
    EXPECT_EQ(network->consentFormsShown(), 1);
    EXPECT_FALSE(GdprPopup::instance());
}

}  // namespace
}  // namespace vantorell
