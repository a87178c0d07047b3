// The first-time challenge screen from its layout, through real presses: its scaling, the
// sequence that remembers the invite button across restarts, the friend picker and the
// invitation it sends, the back key while the picker is open (and when it cannot be opened), the
// pictures of invitable friends, the leaderboards and the ways out.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "../shell/HubFixture.h"
#include "challenges/ChallengeDiffSelector.h"
#include "challenges/ChallengesInvite.h"
#include "engine/FakeJavaSide.h"
#include "engine/Http.h"
#include "engine/Layer.h"
#include "engine/Notifications.h"
#include "engine/Settings.h"
#include "engine/Stage.h"
#include "engine/testing/Harness.h"
#include "engine/testing/HttpStub.h"
#include "gameplay/GameSharedData.h"
#include "platform/LeanPlumVariable.h"
#include "platform/NotificationNames.h"
#include "platform/Ostrel.h"
#include "ui/Openers.h"

using engine::JavaResult;
using engine::testing::Harness;
using engine::testing::HarnessOptions;

using hubtest::runningLayer;

namespace {

// Runs the first-time challenge screen in a Harness and judges it by the calls recorded on the
// fake Java side, the static lists on Ostrel and the screen's own members. start() makes a launch
// and open() puts a screen on it, so start() must come first; SetUp does this once, and a second
// start() in a test acts as a restart on the same folder. Presses go through the layout's named
// items, while answers from Java are imitated by calling the Ostrel callbacks with JSON. Settings,
// notifications and the Ostrel lists are shared by the whole process, so the fixture resets what
// must not leak between launches or tests.
constexpr const char* kActivity = LeanPlumVariable::kActivityClass;

// What the home opener answers here: a scene holding one of these.
class HomeStandIn : public engine::Layer {
public:
    // The type itself is the marker: runningLayer<HomeStandIn>() is non-null once the home
    // opener's scene is running.
    static HomeStandIn* create() { return engine::create<HomeStandIn>(); }
};

// Changes nothing but the writable folder, so two harnesses made in one test read and write the
// same files.
HarnessOptions onFolder(const std::string& folder) {
    HarnessOptions o;
    o.writable = folder;
    return o;
}

class Invite : public ::testing::Test {
protected:
    void SetUp() override {
        // An array rather than a literal pointer, because mkdtemp writes the unique name over the
        // X characters in place.
        char pattern[] = "/tmp/tolvaro-invite-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = std::string(pattern) + "/";
        start();
    }
    void TearDown() override {
        // The harness goes before the folder it works in is deleted.
        h.reset();
        // With an error code, a failed removal does not throw out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        // These lists are static and outlive the harness, so friends picked in one test would
        // still be there in the next.
        Ostrel::inviteFbFriends.clear();
        Ostrel::m_selectedFromFriendPicker.clear();
        Ostrel::pickerAllFbFriendsJson.clear();
    }
    // A launch on the test's folder: what the last one stored is read from its files.
    void start() {
        // Destroys the old harness first; assigning from make_unique alone would build the new one
        // while the old one was still alive.
        h.reset();
        // Settings outlive the harness too. Without this a value still in memory would pass for
        // one that had been stored.
        engine::Settings::shared().clearMemory();
        h = std::make_unique<Harness>(onFolder(folder));
        engine::FakeJavaSide* java = h->java();
        // The signatures are JNI descriptors: ()V takes nothing and returns void. Opening the
        // picker therefore yields no friends by itself; they come later through pickerAnswers().
        for (const char* name : {"getAllFbFriends", "invitableFacebookFriendPicker", "doGooglePlusLogin"})
            java->answer(kActivity, name, "()V", JavaResult::ofVoid());
        java->answer(kActivity, "sendFbRequest", "(Ljava/lang/String;Ljava/lang/String;)V", JavaResult::ofVoid());
        java->answer(kActivity, "showToastMsg", "(Ljava/lang/String;)V", JavaResult::ofVoid(), true);
        // The value of network is taken here, so a test that changes it has to call start() again.
        java->answer(kActivity, "isNetworkConnected", "()Z", JavaResult::ofBool(network));
        ui::Openers::add(ui::opener::HomeScreen, [](engine::Node*) -> engine::Node* {
            engine::Scene* s = engine::Scene::make();
            s->add(HomeStandIn::create());
            return s;
        });
    }
    // Sets screen and returns it. A null screen still gets an empty running scene, so the caller's
    // ASSERT_NE reports the failure.
    ChallengesInvite* open() {
        GameSharedData::getSharedInstance();
        screen = ChallengesInvite::getChallengesInvite();
        engine::Scene* scene = engine::Scene::make();
        if (screen) scene->add(screen);
        h->runScene(scene);
        h->step();
        return screen;
    }
    // Gathers one argument of each recorded call, in the order of the calls. Calls with too few
    // arguments, or with a non-string at that place, are left out, so the result can be shorter
    // than calls() says.
    std::vector<std::string> texts(const char* method, size_t arg = 0) const {
        std::vector<std::string> out;
        for (const auto& c : h->java()->callsOf(method))
            if (c.args.size() > arg)
                if (auto s = std::get_if<std::string>(&c.args[arg])) out.push_back(*s);
        return out;
    }
    size_t calls(const char* method) const { return h->java()->callsOf(method).size(); }
    // The picker answers with these friends (fname, token, picture).
    static void pickerAnswers(const std::string& json) { Ostrel::onFBPickerInvitableFriendData(json); }

    std::string folder;
    std::unique_ptr<Harness> h;
    bool network = true;
    // Not an owning pointer: open() refreshes it, and the tests stop using it once another scene
    // has taken over.
    ChallengesInvite* screen = nullptr;
};

// The entries differ on purpose: the first has every field and an https address, the second lacks
// lname and has a null picture, and the third has "https" only in its file name.
const char* kThreePicked = R"({"responseStatus":"SUCCESS","data":[
    {"fname":"Meera","lname":"K","fbRequestToken":"t1","imageUrl":"https://p/m.png","token":["a","b"],"aliases":["m"],"friendIds":["9"]},
    {"fname":"Dev","fbRequestToken":"t2","imageUrl":null},
    {"fname":"Isha","lname":"R","fbRequestToken":"t3","imageUrl":"http://p/https.png"}]})";

TEST_F(Invite, IsReadWithEveryMemberScaledAndAsksForTheInvitableFriends) {
    ASSERT_NE(open(), nullptr);
    const GameSharedData* shared = GameSharedData::getSharedInstance();
    // The background uses maxScale while the nodes below use designScale, so the two groups must
    // not be scaled by one factor.
    EXPECT_FLOAT_EQ(screen->bgLayer->scale(), shared->maxScale);
    for (engine::Node* n :
         {screen->node.get(), screen->homeNode.get(), screen->addFriend.get(), screen->leaderboardNode.get()})
        EXPECT_FLOAT_EQ(n->scale(), shared->designScale) << n->name();
    for (engine::Sprite* pic : {screen->pic1.get(), screen->pic2.get(), screen->pic3.get(), screen->pic4.get(),
                                screen->pic5.get(), screen->pic6.get()})
        EXPECT_NE(pic, nullptr);
    EXPECT_TRUE(h->find("inviteHint")->visible());
    EXPECT_FALSE(h->find("inviteSentHint")->visible());
    // The request for friends comes from opening the screen; nothing has been pressed yet.
    EXPECT_EQ(calls("getAllFbFriends"), 1u);
    EXPECT_TRUE(screen->isObservingAllFriends);
    EXPECT_FALSE(screen->isPickerOpen);
    EXPECT_EQ(engine::Notifications::shared().observerCount(notification::FbAllFriends), 1u);
    EXPECT_EQ(engine::Notifications::shared().observerCount(notification::FbPickerAllFriends), 1u);
}

TEST_F(Invite, TheInviteButtonSendsThePickedFriendsOneRequestAndIsRememberedAcrossARestart) {
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(h->press("inviteFriendsFromFb"));
    EXPECT_TRUE(screen->isPickerOpen);
    EXPECT_EQ(calls("invitableFacebookFriendPicker"), 1u);
    // The hints swap on the press itself, before the picker has answered.
    EXPECT_FALSE(h->find("inviteHint")->visible());
    EXPECT_TRUE(h->find("inviteSentHint")->visible());
    // The back key waits for the picker.
    h->back();
    // A full second is longer than the fade to the home screen, so a back key that had been
    // accepted would show here.
    h->advance(1);
    EXPECT_EQ(runningLayer<ChallengesInvite>(), screen);

    // No step follows: the answer is handled entirely within this call.
    pickerAnswers(kThreePicked);
    EXPECT_FALSE(screen->isPickerOpen);
    // One call carries all recipients, joined by commas without spaces, in the order of the
    // answer.
    EXPECT_EQ(texts("sendFbRequest", 0), std::vector<std::string>{"t1,t2,t3"});
    EXPECT_EQ(texts("sendFbRequest", 1),
              std::vector<std::string>{"{ \"frictionless\":1,\"message\":\"This is a gift for not accepting this\"}"});
    EXPECT_EQ(texts("showToastMsg"), std::vector<std::string>{"Invite requests successful"});
    const std::vector<friendInvitePerson>& picked = Ostrel::m_selectedFromFriendPicker;
    ASSERT_EQ(picked.size(), 3u);
    EXPECT_EQ(picked[0].imageUrl, "http://p/m.png");
    EXPECT_EQ(picked[0].token, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(picked[0].friendIds, std::vector<std::string>{"9"});
    // A missing lname and a null imageUrl both turn into a single space, not an empty string.
    EXPECT_EQ(picked[1].lname, " ");
    EXPECT_EQ(picked[1].imageUrl, " ");
    EXPECT_EQ(picked[2].imageUrl, "http://p/http.png") << "only the first \"https\" becomes \"http\"";

    // After the answer the back key goes home, through a 0.5 s fade.
    h->back();
    h->advance(0.6);
    EXPECT_NE(runningLayer<HomeStandIn>(), nullptr);
    // Both observers are gone once the screen has left, so a later Facebook notification no longer
    // reaches it.
    EXPECT_EQ(engine::Notifications::shared().observerCount(notification::FbPickerAllFriends), 0u);
    EXPECT_EQ(engine::Notifications::shared().observerCount(notification::FbAllFriends), 0u);

    // The sent hint below can only come from the files, as the harness and the settings' memory
    // are both new.
    start();
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(h->find("inviteSentHint")->visible()) << "Invite_Sent after a restart";
    EXPECT_FALSE(h->find("inviteHint")->visible());
}

TEST_F(Invite, AddFriendOpensThePickerButNeitherStoresTheFlagNorChangesTheSequence) {
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(h->press("addFriendClicked"));
    EXPECT_TRUE(screen->isPickerOpen);
    EXPECT_EQ(calls("invitableFacebookFriendPicker"), 1u);
    // The second argument is the default, so a key that was never written also reads as false.
    EXPECT_FALSE(engine::Settings::shared().boolOf("inviteFriendsFromFbClicked", false));
    EXPECT_TRUE(h->find("inviteHint")->visible());
    // Another status, or no friend: nothing is sent.
    for (const char* answer : {R"({"responseStatus":"FAILED","data":[{"fbRequestToken":"t1"}]})",
                               R"({"responseStatus":"SUCCESS","data":[]})", "not json"}) {
        SCOPED_TRACE(answer);
        // Each answer is judged alone; otherwise the toasts of earlier rounds would add up in the
        // comparison below.
        h->java()->clearCalls();
        // The previous answer has cleared the flag, so it is set by hand to show that this one
        // clears it too.
        screen->isPickerOpen = true;
        pickerAnswers(answer);
        // The FAILED answer does carry a token, which shows that the status alone is enough to
        // stop the request.
        EXPECT_EQ(calls("sendFbRequest"), 0u);
        EXPECT_EQ(texts("showToastMsg"), std::vector<std::string>{"No friend selected"});
        EXPECT_FALSE(screen->isPickerOpen);
        EXPECT_TRUE(Ostrel::m_selectedFromFriendPicker.empty());
    }
}

TEST_F(Invite, APickedEntryThatIsNoFriendIsSkippedAndNeverBecomesARecipient) {
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(h->press("inviteFriendsFromFb"));
    // Three entries are a string, a number and null. Only the object counts, so "t0" must not turn
    // up among the recipients although it looks like a token.
    pickerAnswers(R"({"responseStatus":"SUCCESS","data":["t0",7,null,{"fname":"Meera","fbRequestToken":"t1"}]})");
    EXPECT_EQ(texts("sendFbRequest", 0), std::vector<std::string>{"t1"});
    EXPECT_EQ(Ostrel::m_selectedFromFriendPicker.size(), 1u);
    EXPECT_FALSE(screen->isPickerOpen);
}

TEST_F(Invite, WithoutAPickerToOpenTheBackKeyGoesHomeAtOnce) {
    // Withdraws the answer that start() registered, so the call that opens the picker fails.
    h->java()->forget(kActivity, "invitableFacebookFriendPicker", "()V");
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(h->press("inviteFriendsFromFb"));
    // Were the flag left set, the back key would wait for an answer that cannot come.
    EXPECT_FALSE(screen->isPickerOpen);
    // The press is remembered even though no picker opened.
    EXPECT_TRUE(engine::Settings::shared().boolOf("inviteFriendsFromFbClicked", false));
    h->back();
    h->advance(0.6);
    EXPECT_NE(runningLayer<HomeStandIn>(), nullptr);
}

TEST_F(Invite, SixInvitableFriendsShowNoPicturesSevenShowTheFirstSix) {
    engine::testing::HttpStub stub;
    stub.serveFolder(TOLVARO_BUILD_RESOURCES);
    ASSERT_NE(open(), nullptr);
    const std::string picture = stub.url("Bots/2.png");
    // Builds an answer for the given number of friends, the third with a picture the stub cannot
    // find, and pumps frames until the downloads are done. At 20 ms a round, 300 rounds bound the
    // wait to about six seconds.
    auto answer = [&](int friends) {
        std::string json = R"({"responseStatus":"SUCCESS","data":[)";
        for (int i = 0; i < friends; ++i)
            json += std::string(i ? "," : "") + R"({"fname":"F","fbRequestToken":"t","imageUrl":")" +
                    (i == 2 ? stub.url("missing.png") : picture) + "\"}";
        Ostrel::onFBAllFriendData(json + "]}");
        for (int i = 0; i < 300 && engine::Http::shared().pending() > 0; ++i) {
            engine::Http::shared().waitIdle(20);
            h->step();
        }
    };
    engine::Sprite* before[6] = {screen->pic1.get(), screen->pic2.get(), screen->pic3.get(),
                                 screen->pic4.get(), screen->pic5.get(), screen->pic6.get()};
    // Widths are copied now, because a placeholder may no longer exist once its picture has
    // replaced it.
    float width[6];
    for (int j = 0; j < 6; ++j) width[j] = before[j]->boundingBox().size.width;
    answer(6);
    // Six friends cause no download at all; the pictures start only with the seventh friend.
    EXPECT_TRUE(stub.requests().empty());
    answer(7);
    // Five requests for the good picture and one for the missing one; the seventh friend's is not
    // asked for.
    EXPECT_EQ(stub.requests().size(), 6u);
    engine::Sprite* after[6] = {screen->pic1.get(), screen->pic2.get(), screen->pic3.get(),
                                screen->pic4.get(), screen->pic5.get(), screen->pic6.get()};
    for (int j = 0; j < 6; ++j) {
        if (j == 2) {
            EXPECT_EQ(after[j], before[j]) << "a failed picture changes nothing";
        } else {
            // A loaded picture comes as a new sprite put in the member, not as a new image on the
            // old sprite.
            EXPECT_NE(after[j], before[j]) << j;
            ASSERT_NE(after[j]->parent(), nullptr);
            EXPECT_NEAR(after[j]->boundingBox().size.width, width[j], 0.5f)
                << "in the place and size of the placeholder";
        }
    }
    EXPECT_TRUE(h->logged("response failed"));
}

TEST_F(Invite, LeaderboardsSayTheNetworkAndSignInFirst) {
    for (bool online : {true, false}) {
        SCOPED_TRACE(online);
        // Must be set before start(), which fixes the answer to isNetworkConnected.
        network = online;
        start();
        ASSERT_NE(open(), nullptr);
        ASSERT_TRUE(h->press("leaderBoardsClicked"));
        EXPECT_EQ(texts("showToastMsg"), std::vector<std::string>{online ? "Loading.Please wait..."
                                                                         : "Please check your internet connection!"});
        // Sign-in is requested in both rounds, so being offline changes the toast but does not
        // stop the login call.
        EXPECT_EQ(calls("doGooglePlusLogin"), 1u);
        EXPECT_EQ(calls("displayAllLeaderboards"), 0u) << "only for a signed-in player";
    }
}

TEST_F(Invite, OpenChallengeGoesToTheDifficultySelectorForOneOpponentAndHomeGoesHome) {
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(h->press("playOpenChallengeClicked"));
    // The animation manager is dropped on the press, before the fade has run.
    EXPECT_EQ(screen->animationManager, nullptr);
    h->advance(0.6);
    ChallengeDiffSelector* selector = runningLayer<ChallengeDiffSelector>();
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(engine::Notifications::shared().observerCount(notification::FbPickerAllFriends), 0u);

    // Opens a fresh screen on the same launch, replacing the selector's scene.
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(h->press("homeClicked"));
    h->advance(0.6);
    EXPECT_NE(runningLayer<HomeStandIn>(), nullptr);
}

TEST_F(Invite, Screenshot) {
    ASSERT_NE(open(), nullptr);
    h->advance(0.5);
    h->screenshot("challenges_invite.png");
    // The open-challenge button's orange face, below its caption.
    const engine::Color4 c = h->colorAt(screen->node->toWorld({80, 46}));
    // Comparing two channels holds for any orange shade, so small rendering differences do not
    // matter.
    EXPECT_GT(c.r, c.b);
}

}  // namespace
