#pragma once
// The home hub's test support: a strict harness whose Java side answers what the hub asks (the
// lives and their minutes, the logins, the network, the challenge switch, the install source)
// from fields a test sets, and records the toasts, counters and events it is told.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/FakeJavaSide.h"
#include "engine/Jni.h"
#include "engine/Layer.h"
#include "engine/Stage.h"
#include "engine/testing/Harness.h"
#include "platform/LeanPlumVariable.h"
#include "platform/Ostrel.h"
#include "shell/HomeScreen.h"

namespace hubtest {

constexpr const char* kActivity = LeanPlumVariable::kActivityClass;

struct HubJava {
    int lives = 3;
    int minutes = 10;
    bool fb = false;
    bool google = false;
    bool network = true;
    bool challenges = true;
    bool zelto = false;

    explicit HubJava(engine::FakeJavaSide* java) : java(java) {
        using engine::JavaArg;
        using engine::JavaResult;
        using Args = std::vector<JavaArg>;
        auto flag = [this](const char* name, bool HubJava::*field) {
            this->java->on(kActivity, name, "()Z",
                           [this, field](const Args&) { return JavaResult::ofBool(this->*field); });
        };
        flag("isLoggedInFB", &HubJava::fb);
        flag("isLoggedInGoogle", &HubJava::google);
        flag("isNetworkConnected", &HubJava::network);
        flag("isChallangeModeOn", &HubJava::challenges);
        java->on(kActivity, "isInstalledFromZelto", "()I", [this](const Args&) { return JavaResult::ofInt(zelto); });
        java->on(kActivity, "getLifesCount", "()I", [this](const Args&) { return JavaResult::ofInt(lives); });
        java->on(kActivity, "getTimeInterval", "()I", [this](const Args&) { return JavaResult::ofInt(minutes); });
        java->on(
            kActivity, "setLifes", "(I)V",
            [this](const Args& a) {
                lives = std::get<int32_t>(a.at(0));
                return JavaResult::ofVoid();
            },
            true);
        for (const char* name : {"showToastMsg", "logEvent"})
            java->answer(kActivity, name, "(Ljava/lang/String;)V", JavaResult::ofVoid(), true);
        for (const char* name : {"doFacebookLogin", "doGooglePlusLogin", "doQorLogin", "displayAchievements",
                                 "checkForFbGifts", "removeLoading", "getAllFbFriends", "getInAppFbFriends"})
            java->answer(kActivity, name, "()V", JavaResult::ofVoid());
        java->answer(kActivity, "setUserData", "(Ljava/lang/String;Ljava/lang/String;)V", JavaResult::ofVoid());
        std::string ten = "(";
        for (int i = 0; i < 10; ++i) ten += "Ljava/lang/String;";
        java->answer(kActivity, "logCounter", ten + ")V", JavaResult::ofVoid());
    }

    // The texts of every call of `method` (its first argument).
    std::vector<std::string> texts(const std::string& method) const {
        std::vector<std::string> out;
        for (const auto& c : java->callsOf(method))
            if (!c.args.empty())
                if (auto s = std::get_if<std::string>(&c.args[0])) out.push_back(*s);
        return out;
    }
    std::vector<std::string> toasts() const { return texts("showToastMsg"); }
    std::vector<std::string> events() const { return texts("logEvent"); }
    // Every counter as its ten texts.
    std::vector<std::vector<std::string>> counters() const {
        std::vector<std::vector<std::string>> out;
        for (const auto& c : java->callsOf("logCounter")) {
            std::vector<std::string> row;
            for (const auto& a : c.args)
                if (auto s = std::get_if<std::string>(&a)) row.push_back(*s);
            out.push_back(row);
        }
        return out;
    }
    // The counters of kind "event_log" by their event name.
    std::vector<std::string> eventCounters() const {
        std::vector<std::string> out;
        for (const auto& row : counters())
            if (row.size() > 2 && row[0] == "event_log") out.push_back(row[2]);
        return out;
    }
    size_t callCount(const std::string& method) const { return java->callsOf(method).size(); }

    engine::FakeJavaSide* java;
};

// The first layer of kind T in the running scene, or null.
template <class T>
T* runningLayer() {
    engine::Scene* s = engine::Stage::shared().running();
    if (!s) return nullptr;
    for (engine::Node* c : s->children())
        if (T* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

// The statics the hub and the bridge keep across hubs, back at their start values.
inline void resetHubStatics() {
    HomeScreen::maxLifes = 5;
    for (std::string* s :
         {&Ostrel::qorid, &Ostrel::fbid, &Ostrel::fbUserJson, &Ostrel::gpUserJson, &Ostrel::qorUserJson})
        s->clear();
    LeanPlumVariable::lifes = 6;
    LeanPlumVariable::timeDiff = 1;
}

}  // namespace hubtest
