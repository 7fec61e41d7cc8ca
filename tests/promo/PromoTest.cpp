/*
 * Runs the promo handler against a loopback server that is both the list's address and the host of
 * the pictures and videos. Answers are served first, then Start writes the configuration and
 * starts the services, and simulated time lets the handler ask, retry and download. What it
 * fetched ends up in static lists on UTM_Handler, from which the slots and full-screen promos take
 * their turns. The checks read those lists, the server's requests, the log, the reports and the
 * links that were opened.
 */
#include "foundation/Channels.h"
#include "platform/audio/Audio.h"
#include "platform/render/Texture.h"
#include "platform/video/VideoPlayer.h"
#include "promo/CrossPromitionVideoAD.h"
#include "promo/UTM_Handler.h"
#include "support/LoopbackServer.h"
#include "support/Process.h"
#include "support/ServicesTest.h"

namespace kd {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

// The word Secret inside it is what the first test looks for in the log and the reports, so it
// must stay part of the token.
constexpr const char* Token = "2|TheSecretOfAccountOne";

class PromoTest : public ServicesTest {
protected:
    PromoTest() {
        Bitmap(8, 8, colors::Green).SavePng(dataFolder / "green.png");
        server.Serve("/image", {*ReadFile(dataFolder / "green.png")});
        // Two seconds of a tone, with a picture that turns from no red to full red.
        server.Serve("/video", {*ReadFile(Process::Built("test-data/reddening.mp4"))});
        // Sound goes to memory, where the full-screen test can capture it and measure that the
        // video is heard.
        options.device.soundOutput = SoundOutput::Memory;
    }

    // Builds one entry of the list. Ids count up from 1 in the order of the calls and become part
    // of a video's file name, so the order of items in a test matters.
    Variables Item(std::string type, std::string title = "Promo", std::string file = "") {
        // Without a file of its own an item gets the one that suits its type: "iconvideo" ends
        // with "video" and gets the MP4, "icon" gets the picture.
        if (file.empty()) file = server.Url(type.ends_with("video") ? "/video" : "/image");
        return {.id = ++lastId,
                .title = title,
                .file = file,
                .link = "Com.Maker.Other",
                .type = type,
                .screen = {"garage"},
                .duration = 2};
    }

    void Start(const std::string& address, const std::string& certificate) {
        // Doubled braces are literal ones to fmt. Accounts count from zero, so account 1 picks the
        // second token and "1|Unused" must not be sent.
        Configure(fmt::format(R"({{"net.caFile": "{}", "promo": {{"server": "{}", "tokens": ["1|Unused", "{}"],
            "account": 1, "debugLog": true, "storePage": "https://store.test/details"}}}})",
                              certificate, address, Token));
        StartServices();
        // Lets a test decide how much memory the device seems to have. Tests that write no such
        // file still get their promos, so a missing file does not stop the request.
        Handler().memoryInfoFile = dataFolder / "meminfo";
    }

    // The list must be served before Start. Eleven seconds cover the wait before the request and
    // the downloads that follow one another.
    void Fetch(const std::vector<Variables>& items) {
        server.Serve("/api/getAds", {fmt::format(R"({{"UTM_Data": {}}})", ToJson(items))});
        Start(server.Url(), server.Certificate());
        RunFor(11);
    }

    /// Opens a garage that has nothing but this slot.
    SceneObject& OpenSlot(UTM_Generic_Type type) {
        // The old screen goes first, so that "garage.promo" names one slot when a test taps it.
        // References to the earlier slot end here.
        if (screen) screen->Destroy();
        screen = Instantiate([type](SceneObject& object) {
            AddPromoSlot(kit::Canvas(object, "garage"), "garage.promo", type, Screen_Name::garage);
        });
        Shared<OnGameStateChanged>().InvokeEvent(GameState::GARAGE);
        Frames(3);
        return *screen->FindChild("garage.promo");
    }

    static UTM_Handler& Handler() { return *UTM_Handler::Instance(); }
    // Reads a pixel in the middle of the 8 by 8 picture. The slot must already have a texture.
    static Color32 Shown(const SceneObject& slot) { return slot.Get<Image>().sprite.texture->Pixels().At(4, 4); }

    LoopbackServer server{true};
    Ref<SceneObject> screen;
    int lastId = 0;
};

TEST_F(PromoTest, AsksForTheListWithItsTokenAndSendsThatNowhereElse) {
    Fetch({Item("icon")});
    const auto requests = server.Requests();
    // One request for the list and one for the picture. The second must carry no token, although
    // it goes to the same server.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method + " " + requests[0].path, "POST /api/getAds");
    EXPECT_EQ(requests[0].authorization, std::string("Bearer ") + Token);
    EXPECT_THAT(requests[0].form, ElementsAre(Pair("header", "0"), Pair("is_video", "1"),
                                              Pair("package", "example.kneedown"), Pair("utm_format", "1")));
    EXPECT_EQ(requests[1].authorization, "");
    EXPECT_EQ(Logged("Secret") + Reported("Secret"), 0);

    LoopbackServer plain(false);
    // A 307 asks the client to repeat the POST with its body at the new address. Following it
    // would carry the request to a server without encryption.
    server.Serve("/api/getAds", {"", 307, plain.Url("/api/getAds")});
    // The plain server is tried as the configured address and then as the target of the redirect.
    // Neither way may reach it.
    for (const std::string& address : {plain.Url(), server.Url()}) {
        Start(address, server.Certificate());
        RunFor(30);
    }
    EXPECT_THAT(plain.Requests(), IsEmpty());
}

TEST_F(PromoTest, AServerThatCannotBeTrustedIsTriedSixTimesAndToldNothing) {
    // Without a certificate file the server's own certificate is unknown, so the connection fails
    // before any request is sent.
    Start(server.Url(), "");
    RunFor(9.5f);
    EXPECT_EQ(Logged("Network Connection Error"), 1);
    RunFor(30);
    EXPECT_EQ(Logged("Network Connection Error"), 6);
    // Six failures are logged, but the analytics hear of them once.
    EXPECT_EQ(Reported(R"("Analytics","event":"UTM_ServerRequest_Error")"), 1);
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(PromoTest, ABadListIsReportedAndNotAskedForAgain) {
    const std::pair<LoopbackServer::Answer, const char*> cases[] = {
        {{"<html><title>Too Many Requests</title></html>", 429}, "Too Many Requests to Server"},
        {{"<html>Oops</html>", 500}, "Invalid Data Type"},
        {{R"({"UTM_Data": [{"screen": 5}]})"}, "Invalid Data Type"},
        {{std::string(2 << 20, ' ')}, "size"},
    };
    for (const auto& [answer, error] : cases) {
        // The server and the reports keep counting from case to case, and two cases share one
        // error text, so each case compares with its own starting counts.
        const std::size_t requests = server.Requests().size();
        const int reports = Reported(error);
        server.Serve("/api/getAds", answer);
        Start(server.Url(), server.Certificate());
        RunFor(20);
        EXPECT_EQ(server.Requests().size(), requests + 1) << error;
        EXPECT_GT(Reported(error), reports) << error;
    }
}

TEST_F(PromoTest, HostileItemsAreSkippedAndTheChainGoesOn) {
    const std::string localFile = "file://" + (dataFolder / "green.png").string();
    std::string hugePng = *ReadFile(dataFolder / "green.png");
    // In a PNG the width starts at byte 16 and the height at byte 20, highest byte first. A 1 in
    // the second byte of each adds 65536, so the 8 by 8 picture claims to be 65544 by 65544.
    hugePng[17] = hugePng[21] = 1;
    server.Serve("/text", {"no picture"});
    server.Serve("/huge", {hugePng});
    server.Serve("/redirect", {"", 302, localFile});
    Variables otherScreen = Item("icon");
    // Screen names are compared with their case, so "Garage" is not the garage and the item is
    // passed over.
    otherScreen.screen = {"Garage"};

    Fetch({Item("icon", "a", server.Url("/missing")), Item("icon", "b", server.Url("/text")),
           Item("icon", "c", server.Url("/huge")), Item("icon", "d", localFile),
           Item("icon", "e", server.Url("/redirect")), Item("iconvideo", "f", localFile), otherScreen,
           Item("iconvideo", "../../escape"), Item("icon", "sound"), Item("hologram"),
           Item("icon", "after the unknown type")});

    // One for each of the icons a to e. The video f, the other screen and the unknown type are not
    // texture errors.
    EXPECT_EQ(Reported(R"("Analytics","event":"UTM_TextureRequest_Error")"), 5);
    ASSERT_EQ(UTM_Handler::iconList.size(), 1u);
    EXPECT_EQ(UTM_Handler::iconList[0]->title, "sound");
    ASSERT_EQ(UTM_Handler::iconVideoList.size(), 1u);
    // The title "../../escape" becomes part of a file name. Resolving the path shows that the
    // video still lies directly in the videos folder.
    EXPECT_EQ(std::filesystem::canonical(UTM_Handler::iconVideoList[0]->videoPath).parent_path(),
              canonical(dataFolder / "UTM_Videos"));
}

TEST_F(PromoTest, LowMemoryStopsTheRequestAndLowStorageTheVideos) {
    // 409700 kB is 400.1 MB and is refused, while 410700 kB below is 401.1 MB and is enough. The
    // large MemFree shows that MemAvailable is the line that counts.
    WriteFileAtomically(dataFolder / "meminfo", "MemFree: 9999999 kB\nMemAvailable:   409700 kB\n");
    Fetch({Item("icon")});
    EXPECT_THAT(server.Requests(), IsEmpty());

    WriteFileAtomically(dataFolder / "meminfo", "MemAvailable:   410700 kB\n");
    options.device.freeStorageMb = [] { return 800; };
    Fetch({Item("iconvideo"), Item("icon")});
    EXPECT_THAT(UTM_Handler::iconVideoList, IsEmpty());
    EXPECT_EQ(UTM_Handler::iconList.size(), 1u);
}

TEST_F(PromoTest, ImagesTakeTurnsInTheirSlotsAndOpenTheStoreWithAReferrer) {
    Variables site = Item("smartbanner", "Site");
    // The blank must go and the old referrer must be replaced, while x=1 stays. The file link of
    // the next item must not open at all, which is why three taps give two links.
    site.link = "https://maker.test/a b?x=1&referrer=utm_source%3Dold";
    Variables script = Item("native", "Script");
    script.link = "file:///bin/sh";
    Fetch({Item("icon", "One"), Item("icon", "Two"), site, script});

    EXPECT_EQ(Shown(OpenSlot(UTM_Generic_Type::ICON)), Color32(colors::Green));
    // Each picture stays for its two seconds: One at 0, Two at 2 and One again at 4. That makes
    // two showings against one, and the tap falls on One.
    RunFor(4.5f);
    EXPECT_EQ(Reported("One_garage_ICON"), 2);
    EXPECT_EQ(Reported("Two_garage_ICON"), 1);
    Tap("garage.promo");
    EXPECT_EQ(Reported(R"("One_garage_ICON","parameters":{"CTR":"1"})"), 1);
    for (const auto type : {UTM_Generic_Type::BANNER, UTM_Generic_Type::NATIVE}) {
        OpenSlot(type);
        Tap("garage.promo");
    }
    EXPECT_THAT(openedLinks,
                ElementsAre("https://store.test/details?id=com.maker.other&referrer=utm_source%3DKneedown_ICON_garage",
                            "https://maker.test/ab?x=1&referrer=utm_source%3DKneedown_SMART_BANNER_garage"));
}

TEST_F(PromoTest, ASlotWaitsFourSecondsForItsPromo) {
    server.Serve("/api/getAds", {fmt::format(R"({{"UTM_Data": [{}]}})", ToJson(Item("smartbanner")))});
    Start(server.Url(), server.Certificate());
    const SceneObject& tooEarly = OpenSlot(UTM_Generic_Type::BANNER);
    EXPECT_FALSE(CanTap("garage.promo"));
    // The slot opened before the promo had arrived and gives up after four seconds. A new slot,
    // opened when the promo is there, can be tapped.
    RunFor(4.1f);
    EXPECT_FALSE(tooEarly.IsActive());

    RunFor(3.5f);
    OpenSlot(UTM_Generic_Type::BANNER);
    RunFor(2.1f);
    EXPECT_TRUE(CanTap("garage.promo"));
}

TEST_F(PromoTest, SmallVideosWinOverImagesAndPlayOneAfterAnother) {
    // A playlist that points to the stored file of First, which is the second item and so has id
    // 2. The player must refuse it and not follow it to that file.
    server.Serve("/playlist", {"ffconcat version 1.0\nfile 'First_ID(2)_.MP4'\n"});
    Fetch({Item("icon"), Item("iconvideo", "First"), Item("iconvideo", "Playlist", server.Url("/playlist")),
           Item("iconvideo", "Last"), Item("bannervideo"), Item("nativevideo")});
    const SceneObject& slot = OpenSlot(UTM_Generic_Type::ICON);
    EXPECT_LT(Shown(slot).r, 20);
    RunFor(1);
    EXPECT_NEAR(Shown(slot).r, 120, 20);
    // Now 2.5 seconds in: First ended at 2, the playlist was skipped and Last is half a second
    // old, so its red is about a quarter of 255.
    RunFor(1.5f);
    EXPECT_EQ(Logged("Playlist_ID(3)_.MP4: not a playable MP4 file"), 1);
    EXPECT_EQ(Reported("Last_garage_ICON_VIDEO"), 1);
    EXPECT_LT(Shown(slot).r, 80);

    for (const auto type : {UTM_Generic_Type::BANNER, UTM_Generic_Type::NATIVE})
        EXPECT_TRUE(OpenSlot(type).Get<VideoPlayer>().IsPlaying());
}

TEST_F(PromoTest, AFullScreenPromoStopsTheGameUntilItMayBeClosed) {
    Fetch({Item("interstitial"), Item("interstitialvideo")});
    Handler().ShowRewardedVideoUTM(1);
    EXPECT_FALSE(UTM_Handler::IsUTMShowingFullScreenAd());
    // The argument is the time scale that closing the promo restores, not the one it runs at.
    Handler().ShowInterstitialUTM(0.5f);
    EXPECT_EQ(Time::Scale(), 0);
    Tap("promo.close");
    EXPECT_EQ(Time::Scale(), 0.5f);

    Audio::StartCapture();
    Handler().ShowInterstitialVideoUTM(1);
    RunFor(1.5f);
    EXPECT_GT(std::ranges::max(Audio::TakeCapture().samples), 1000);
    EXPECT_EQ(Shared<Ui>().FindWidget("rewardWaitingTxt").value().text, "Skip after 4s");
    // At 4.5 seconds the two-second video is past its end, but the promo still cannot be closed.
    RunFor(3);
    EXPECT_FALSE(CanTap("promo.close"));
    EXPECT_GT(Shown(*Scenes::FindObject("videoUTM")).r, 40) << "it repeats its end only";
    Tap("promo.close");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Audio::IsListenerPaused());
}

TEST_F(PromoTest, AVideoThatIsTappedTwiceMakesRoomForOneThatWasQueued) {
    Fetch({Item("rewardedvideo", "A"), Item("rewardedvideo", "B"), Item("rewardedvideo", "C")});
    const auto title = [](const char* text) { return ::testing::Pointee(::testing::Field(&Variables::title, text)); };
    // The list holds two videos, so C waits outside it until a place is free.
    EXPECT_THAT(UTM_Handler::rewardedVideoList, ElementsAre(title("A"), title("B")));
    // The taps fall on A, B and A again. The second tap on A drops it, and C moves up behind B.
    for (int tap = 0; tap < 3; ++tap) {
        Handler().ShowRewardedVideoUTM(1);
        Tap("videoUTM");
        RunFor(0.5f);
    }
    EXPECT_THAT(UTM_Handler::rewardedVideoList, ElementsAre(title("B"), title("C")));
    EXPECT_EQ(openedLinks.size(), 3u);
}

}  // namespace
}  // namespace kd
