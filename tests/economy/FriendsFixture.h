#pragma once
// What the friends pop-up tests share: a host layer that records what the pop-ups ask of it, the
// friend lists and requests as the Java side would leave them, the Java calls they make, and a
// tap on a row's own tick.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "economy/FriendElements.h"
#include "economy/FriendsPopUpHost.h"
#include "engine/FakeJavaSide.h"
#include "engine/Layer.h"
#include "engine/Notifications.h"
#include "engine/testing/Harness.h"
#include "platform/LeanPlumVariable.h"
#include "platform/Ostrel.h"

namespace friendstest {

constexpr const char* kActivity = "com/qor/games/tolvaro/Tolvaro";

// The hub or the map as the pop-ups see them: every call recorded in order.
class TestHost : public engine::Layer, public FriendsPopUpHost {
public:
    static TestHost* make(Kind kind) {
        TestHost* h = engine::create<TestHost>();
        h->kind = kind;
        return h;
    }
    Kind popUpHostKind() const override { return kind; }
    void enableMenu() override { calls.push_back("enableMenu"); }
    void playAnimationForFbLoading(const std::string& name) override { calls.push_back("FbLoading " + name); }
    void resetLivesTimer() override {
        // As the lives timers do: they read the count again when they are reset.
        calls.push_back("resetLivesTimer lives=" + std::to_string(LeanPlumVariable::getLifes()));
    }
    void clearTicketPopUpOpen() override { calls.push_back("clearTicketPopUpOpen"); }
    size_t count(const std::string& call) const {
        size_t n = 0;
        for (const std::string& c : calls) n += c == call;
        return n;
    }
    Kind kind = Kind::Hub;
    std::vector<std::string> calls;
};

// A running scene holding the host with the pop-up on it at `z`.
inline void showOnHost(engine::testing::Harness& h, TestHost* host, engine::Node* popUp, int z = 0) {
    engine::Scene* scene = engine::Scene::make();
    scene->add(host);
    host->add(popUp, z);
    h.runScene(scene);
    h.step();
}

inline void resetSocialState() {
    Ostrel::inAppFbFriends.clear();
    Ostrel::inviteFbFriends.clear();
    Ostrel::m_fbGiftUser.clear();
    Ostrel::m_fbTicketUser.clear();
    Ostrel::fbUserJson.clear();
    Ostrel::qorid.clear();
    LeanPlumVariable::lifes = 6;
    FriendElements::selectionCounter = 0;
}

inline friendInAppPerson player(const std::string& name, const std::string& nid, const std::string& url = {}) {
    friendInAppPerson p;
    p.fname = name;
    p.lname = "Player";
    p.nid = nid;
    p.imageUrl = url;
    return p;
}

inline friendInvitePerson invitee(const std::string& name, const std::string& token, const std::string& url = {}) {
    friendInvitePerson p;
    p.fname = name;
    p.lname = "Invitee";
    p.fbRequestToken = token;
    p.imageUrl = url;
    return p;
}

inline giftReceivedUser request(const std::string& sender, const std::string& senderId, const std::string& id) {
    giftReceivedUser r;
    r.senderName = sender;
    r.senderId = senderId;
    r.requestId = id;
    return r;
}

// The text arguments of every call of `name`, in order.
inline std::vector<std::vector<std::string>> textArgs(engine::FakeJavaSide* java, const std::string& name) {
    std::vector<std::vector<std::string>> out;
    for (const engine::FakeJavaSide::Call& c : java->callsOf(name)) {
        std::vector<std::string> args;
        for (const engine::JavaArg& a : c.args)
            if (auto s = std::get_if<std::string>(&a)) args.push_back(*s);
        out.push_back(args);
    }
    return out;
}

inline std::vector<std::string> toasts(engine::FakeJavaSide* java) {
    std::vector<std::string> out;
    for (const auto& args : textArgs(java, "showToastMsg")) out.push_back(args.at(0));
    return out;
}

// Taps the tick button of one row through the touch router.
inline void tapTick(engine::testing::Harness& h, FriendElements* row) {
    ASSERT_TRUE(row && row->menu && row->menu->firstItem());
    const engine::Rect box = row->menu->firstItem()->worldBoundingBox();
    h.tap({box.midX(), box.midY()});
}

// The Java side answering the friends' calls as a device logged in to Facebook does.
inline void answerJava(engine::FakeJavaSide* java, bool loggedIn) {
    java->answer(kActivity, "isLoggedInFB", "()Z", engine::JavaResult::ofBool(loggedIn));
}

inline void post(const char* name) { engine::Notifications::shared().post(name); }

}  // namespace friendstest
