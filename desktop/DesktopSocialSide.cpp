/*
 * Turns the game's social Java calls into answers made on this machine. Handlers registered in the
 * constructor build JSON and pass it to queue(), which stamps it with a due time and the current
 * frame; update() collects what is due and deliver() picks the Ostrel receiver by kind. Of the
 * queued answers only the challenge ones (To::Push) outlive a run: save() writes them with the
 * log-in flag and the counters, and load() restores them before any handler is registered. The
 * waiting challenge alone is returned as text straight from its call.
 */
#include "DesktopSocialSide.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/Clock.h"
#include "engine/Data.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Plist.h"
#include "platform/JavaJson.h"
#include "platform/LeanPlumVariable.h"
#include "platform/Ostrel.h"
#include "platform/PushNames.h"

using engine::JavaArg;
using engine::JavaResult;

namespace {

constexpr const char* kFbPrefix = "FB|";
constexpr int kNewChallenge = 2;
// The player lost (the answerer won) and won, as the answer's "challengetype" says.
constexpr const char* kPlayerWon = "0";
constexpr const char* kPlayerLost = "1";

// Null both for a missing argument and for one that is not a text, so a handler has one test for a
// malformed call. The pointer lasts only as long as args.
const std::string* textArg(const std::vector<JavaArg>& args, size_t i) {
    return i < args.size() ? std::get_if<std::string>(&args[i]) : nullptr;
}

bool boolArg(const std::vector<JavaArg>& args, size_t i) {
    const bool* b = i < args.size() ? std::get_if<bool>(&args[i]) : nullptr;
    return b && *b;
}

// Searching back from position 0 can match only at the start: "FB|100001" gives "100001", and a
// bare "100001" comes back unchanged.
std::string withoutPrefix(const std::string& id) {
    return id.rfind(kFbPrefix, 0) == 0 ? id.substr(std::char_traits<char>::length(kFbPrefix)) : id;
}

// Compares ids without the prefix, since friendList() sends out "FB|100001" while the list holds
// "100001". The pointer stays valid because the list is static and const.
const DesktopSocialSide::Friend* localFriend(const std::string& id) {
    const std::string bare = withoutPrefix(id);
    for (const DesktopSocialSide::Friend& f : DesktopSocialSide::friends())
        if (bare == f.id) return &f;
    return nullptr;
}

// A member of the game's outgoing message as the push system delivers it: as text.
std::string memberText(const rapidjson::Value& o, const char* name) {
    // A number and a text come out alike: 12 and "12" both give "12". A missing member, a
    // fraction, a boolean or null gives empty text.
    auto it = o.FindMember(name);
    if (it == o.MemberEnd()) return {};
    if (it->value.IsString()) return std::string(it->value.GetString(), it->value.GetStringLength());
    if (it->value.IsInt64()) return std::to_string(it->value.GetInt64());
    return {};
}

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

void field(Writer& w, const char* name, const std::string& value) {
    w.Key(name);
    w.String(value.c_str(), rapidjson::SizeType(value.size()));
}

struct Push {
    std::string sender, senderId, picture, mapid, target, ball, timestamp, type, rundiff, balldiff, level;
};

// One received message of the push path (every member a text), as an array of one.
std::string pushText(const Push& p) {
    rapidjson::StringBuffer out;
    Writer w(out);
    w.StartArray();
    w.StartObject();
    field(w, push::SenderName, p.sender);
    field(w, push::CollapseKey, "do_not_collapse");
    field(w, push::MapId, p.mapid);
    field(w, push::TargetScore, p.target);
    field(w, push::ChallengeType, p.type);
    field(w, push::SenderFbId, p.senderId);
    field(w, push::Ball, p.ball);
    field(w, push::FbImageUrl, p.picture);
    field(w, push::Timestamp, p.timestamp);
    field(w, push::BallDiff, p.balldiff);
    field(w, push::RunDiff, p.rundiff);
    field(w, push::PlayerLevel, p.level);
    w.EndObject();
    w.EndArray();
    return std::string(out.GetString(), out.GetSize());
}

// The lists name a friend differently: a playing one by "nid", as "FB|100001", an invitable one by
// "fbRequestToken", as "req-200001".
std::string friendList(const std::vector<DesktopSocialSide::Friend>& list, bool invitable) {
    rapidjson::StringBuffer out;
    Writer w(out);
    w.StartObject();
    field(w, "responseStatus", "SUCCESS");
    w.Key("data");
    w.StartArray();
    for (const DesktopSocialSide::Friend& f : list) {
        w.StartObject();
        field(w, "fname", f.first);
        field(w, "lname", f.last);
        if (invitable)
            field(w, "fbRequestToken", std::string("req-") + f.id);
        else
            field(w, "nid", std::string(kFbPrefix) + f.id);
        field(w, "imageUrl", "");  // local friends have no pictures to download
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
    return std::string(out.GetString(), out.GetSize());
}

}  // namespace

const std::vector<DesktopSocialSide::Friend>& DesktopSocialSide::friends() {
    static const std::vector<Friend> list = {
        {"100001", "Asha", "Rao"}, {"100002", "Ben", "Okafor"}, {"100003", "Chen", "Li"}};
    return list;
}

const std::vector<DesktopSocialSide::Friend>& DesktopSocialSide::invitable() {
    static const std::vector<Friend> list = {{"200001", "Dara", "Singh"}, {"200002", "Eli", "Moreau"}};
    return list;
}

DesktopSocialSide::DesktopSocialSide(engine::FakeJavaSide& java, std::string writable)
    : writable_(std::move(writable)), store_(writable_.empty() ? std::string() : writable_ + kStoreName) {
    // The stored count must be read before this start is added to it. Saving at once makes a run
    // that is killed later still count; a new store gives 1.
    load();
    ++starts_;
    save();
    const std::string cls = LeanPlumVariable::kActivityClass;
    const auto yes = [](const std::vector<JavaArg>&) { return JavaResult::ofBool(true); };
    java.on(cls, "isChallangeModeOn", "()Z", yes);
    java.on(cls, "isNetworkConnected", "()Z", yes);
    // The handlers keep a bare this, so the object must stay at its address and outlive the calls
    // made through java. Until the log-in answer is delivered, this one still reports the old
    // state.
    java.on(cls, "isLoggedInFB", "()Z", [this](const std::vector<JavaArg>&) { return JavaResult::ofBool(loggedIn_); });
    java.on(cls, "doFacebookLogin", "()V", [this](const std::vector<JavaArg>&) {
        rapidjson::StringBuffer out;
        Writer w(out);
        w.StartObject();
        field(w, "responseStatus", "SUCCESS");
        w.Key("data");
        w.StartObject();
        field(w, "nid", kPlayerId);
        field(w, "fname", kPlayerName);
        field(w, "imageUrl", "");
        w.EndObject();
        w.EndObject();
        queue(To::FbUser, std::string(out.GetString(), out.GetSize()), 0);
        return JavaResult::ofVoid();
    });
    java.on(cls, "doQorLogin", "()V", [this](const std::vector<JavaArg>&) {
        queue(To::QorUser, std::string(R"({"responseStatus":"SUCCESS","data":{"nid":"Q)") + kPlayerId + "\"}}", 0);
        return JavaResult::ofVoid();
    });
    java.on(cls, "getInAppFbFriends", "()V", [this](const std::vector<JavaArg>&) {
        queue(To::InAppFriends, friendList(friends(), false), 0);
        return JavaResult::ofVoid();
    });
    java.on(cls, "getAllFbFriends", "()V", [this](const std::vector<JavaArg>&) {
        queue(To::AllFriends, friendList(invitable(), true), 0);
        return JavaResult::ofVoid();
    });
    java.on(cls, "checkForFbGifts", "()V", [this](const std::vector<JavaArg>&) {
        queue(To::Requests, R"({"responseStatus":"SUCCESS","data":[]})", 0);
        return JavaResult::ofVoid();
    });
    // The picker: the player picks every invitable friend.
    java.on(cls, "invitableFacebookFriendPicker", "()V", [this](const std::vector<JavaArg>&) {
        queue(To::Picker, friendList(invitable(), true), 0);
        return JavaResult::ofVoid();
    });
    // Requests and shares go nowhere on this machine; they are taken.
    java.on(cls, "sendFbRequest", "(Ljava/lang/String;Ljava/lang/String;)V",
            [](const std::vector<JavaArg>&) { return JavaResult::ofVoid(); });
    java.on(cls, "sharePhotoOnFB", "(Ljava/lang/String;)V",
            [](const std::vector<JavaArg>&) { return JavaResult::ofVoid(); });
    java.on(cls, "sendGcmWithFbIds", "(Ljava/lang/String;Ljava/lang/String;)V",
            [this](const std::vector<JavaArg>& args) {
                const std::string* ids = textArg(args, 0);
                const std::string* message = textArg(args, 1);
                if (ids && message) answerChallenges(*ids, *message);
                return JavaResult::ofVoid();
            });
    // Sixteen strings and then two booleans, which puts the booleans at indexes 16 and 17, where
    // answerBot() reads them.
    std::string botSig = "(";
    for (int i = 0; i < 16; ++i) botSig += "Ljava/lang/String;";
    botSig += "ZZ)V";
    java.on(cls, "processBotsChallange", botSig, [this](const std::vector<JavaArg>& args) {
        answerBot(args);
        return JavaResult::ofVoid();
    });
    java.on(cls, "getAllNotifications", "()Ljava/lang/String;",
            [this](const std::vector<JavaArg>&) { return JavaResult::ofText(waitingChallenge()); });
    if (!writable_.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(writable_ + "shared", ec);
        queue(To::ExternalPath, writable_ + "shared", 0);
    }
}

size_t DesktopSocialSide::waitingAnswers() const {
    return size_t(std::count_if(answers_.begin(), answers_.end(), [](const Answer& a) { return a.to == To::Push; }));
}

void DesktopSocialSide::queue(To to, std::string text, double delay) {
    const engine::Clock& clock = engine::Clock::shared();
    // The due time is the earliest moment and the frame number the frame it must not go out on, so
    // even a delay of 0 waits for a later frame.
    answers_.push_back({to, std::move(text), clock.now() + delay, clock.frame()});
    if (to != To::Push) return;
    // New answers go to the back, so the first Push found is the oldest. The 65th is added first,
    // then the oldest is erased, which leaves 64 before the save.
    if (waitingAnswers() > kMaxWaiting) {
        auto oldest = std::find_if(answers_.begin(), answers_.end(), [](const Answer& a) { return a.to == To::Push; });
        answers_.erase(oldest);
        engine::log("desktop social: too many challenge answers waiting; the oldest is dropped");
    }
    save();
}

void DesktopSocialSide::answerChallenges(const std::string& idsJson, const std::string& messageJson) {
    rapidjson::Document ids, message;
    std::string error;
    // Both texts must parse, as an array and an object, before anything is counted or queued, so a
    // malformed call changes nothing.
    if (!parseJavaJson(idsJson, ids, error) || !ids.IsArray() || !parseJavaJson(messageJson, message, error) ||
        !message.IsObject())
        return;
    // An answer to an accepted challenge reaches its sender; nobody replies to it.
    if (std::atoi(memberText(message, push::ChallengeType).c_str()) != kNewChallenge) {
        ++heard_;
        save();
        return;
    }
    const std::string target = memberText(message, push::TargetScore);
    // The target alone decides, so all friends in one call get the same result: 12 is even and
    // gives "1", the player lost; 7 is odd and gives "0". An empty target reads as 0, which is
    // even.
    const bool friendWins = std::atoll(target.c_str()) % 2 == 0;
    for (const rapidjson::Value& id : ids.GetArray()) {
        if (!id.IsString()) continue;
        const Friend* f = localFriend(std::string(id.GetString(), id.GetStringLength()));
        if (!f) continue;  // not one of this machine's friends: nobody answers
        Push p;
        p.sender = f->first;
        p.senderId = f->id;
        p.mapid = memberText(message, push::MapId);
        p.target = target;
        p.ball = memberText(message, push::Ball);
        p.timestamp = memberText(message, push::Timestamp);
        p.type = friendWins ? kPlayerLost : kPlayerWon;
        p.rundiff = "3";
        p.balldiff = "1";
        p.level = "1";
        queue(To::Push, pushText(p), kAnswerSeconds);
    }
}

void DesktopSocialSide::answerBot(const std::vector<JavaArg>& args) {
    // A friend's copy of a new challenge (isBot false) needs nothing more here: the friend
    // answers through the push path.
    if (!boolArg(args, 16)) return;
    const std::string* name = textArg(args, 0);
    const std::string* picture = textArg(args, 1);
    const std::string* ball = textArg(args, 6);
    const std::string* mapid = textArg(args, 7);
    const std::string* timestamp = textArg(args, 15);
    // A short or wrongly typed call gets no answer at all instead of one with gaps.
    if (!name || !picture || !ball || !mapid || !timestamp) return;
    Push p;
    p.sender = *name;
    p.senderId = *name;
    p.picture = *picture;
    p.mapid = *mapid;
    p.target = "";  // the bot call does not carry the challenge's target
    p.ball = *ball;
    p.timestamp = *timestamp;
    p.type = boolArg(args, 17) ? kPlayerLost : kPlayerWon;
    p.rundiff = "3";
    p.balldiff = "1";
    p.level = "1";
    queue(To::Push, pushText(p), kAnswerSeconds);
}

std::string DesktopSocialSide::waitingChallenge() {
    if (waitingTaken_) return {};
    // Held in memory only: save() leaves it out, so the next start offers a challenge again.
    waitingTaken_ = true;
    // The constructor has made starts_ at least 1, so the index begins at 0: starts 1, 2 and 3
    // pick Asha, Ben and Chen, and start 4 picks Asha again.
    const Friend& f = friends()[size_t(starts_ - 1) % friends().size()];
    // Always newer than the last one, also when the clock starts from the same time each run.
    lastStamp_ = std::max<long long>(engine::Clock::shared().wallTime(), lastStamp_ + 1);
    Push p;
    p.sender = f.first;
    p.senderId = f.id;
    p.mapid = "1";
    // Runs through 4 to 7 with the start count: start 1 gives 5, start 3 gives 7, start 4 gives 4.
    p.target = std::to_string(4 + starts_ % 4);
    p.ball = "8";
    p.timestamp = std::to_string(lastStamp_);
    p.type = std::to_string(kNewChallenge);
    p.rundiff = "0";
    p.balldiff = "0";
    p.level = "1";
    // Stores the new stamp before the challenge leaves, so a killed run does not make the next one
    // reuse it. With 500 stored and the clock also at 500, 501 goes out.
    save();
    return pushText(p);
}

void DesktopSocialSide::update() {
    const engine::Clock& clock = engine::Clock::shared();
    // Handing one over may queue more (the log-in starts friend requests): those wait for a
    // later frame.
    std::vector<Answer> due;
    // Due answers are moved out before any is delivered: a receiver that leads back into queue()
    // would grow answers_ and invalidate this loop's iterators. Erasing one by one keeps the queue
    // order.
    for (auto it = answers_.begin(); it != answers_.end();) {
        if (it->due <= clock.now() && it->queuedAt < clock.frame()) {
            due.push_back(std::move(*it));
            it = answers_.erase(it);
        } else {
            ++it;
        }
    }
    for (const Answer& a : due) {
        deliver(a);
        // Kept until the game has it: the push receiver saves its records before this save.
        if (a.to == To::Push || a.to == To::FbUser) save();
    }
}

void DesktopSocialSide::deliver(const Answer& a) {
    switch (a.to) {
        case To::FbUser:
            // Set before the receiver runs, so a game that asks isLoggedInFB from inside it gets
            // true. update() saves the flag afterwards.
            loggedIn_ = true;
            Ostrel::onFbUserData(a.text);
            break;
        case To::QorUser: Ostrel::onQorUserData(a.text); break;
        case To::InAppFriends: Ostrel::onFBInAppFriendData(a.text); break;
        case To::AllFriends: Ostrel::onFBAllFriendData(a.text); break;
        case To::Requests: Ostrel::onFbRequestData(a.text); break;
        case To::Picker: Ostrel::onFBPickerInvitableFriendData(a.text); break;
        case To::Push:
            ++handedOver_;
            Ostrel::onNewGcm(a.text);
            break;
        case To::ExternalPath: Ostrel::onExternalPath(a.text); break;
    }
}

void DesktopSocialSide::load() {
    if (store_.empty() || !engine::Files::shared().exists(store_)) return;
    engine::Dict* d = engine::plist::readDict(store_);
    if (!d) return;  // logged by the reader; a fresh start
    loggedIn_ = d->intOf("loggedIn") != 0;
    // A damaged file must not give a negative count, which would pick a friend by a wrong index;
    // the upper limit leaves room for the constructor's increment.
    starts_ = std::clamp(d->intOf("starts"), 0, 1 << 30);
    lastStamp_ = std::max(0LL, std::atoll(d->textOf("lastStamp").c_str()));
    handedOver_ = std::max(0, d->intOf("handedOver"));
    heard_ = std::max(0, d->intOf("heard"));
    const engine::List* waiting = d->list("answers");
    if (!waiting) return;
    for (size_t i = 0; i < waiting->count() && i < kMaxWaiting; ++i) {
        const engine::Dict* a = waiting->atAs<engine::Dict>(i);
        if (!a) continue;
        // The stored wait is time left, not a clock time, so it holds even if the clock starts
        // over: 2.5 means 2.5 seconds from now. The clamp keeps a bad value from delaying an
        // answer beyond the normal wait.
        const double wait = std::clamp(double(a->floatOf("wait")), 0.0, kAnswerSeconds);
        // Added directly because queue() would save in the middle of loading and write a store
        // without the entries still to be read. Frame 0 lets any later frame hand it over.
        answers_.push_back({To::Push, a->textOf("text"), engine::Clock::shared().now() + wait, 0});
    }
}

void DesktopSocialSide::save() const {
    if (store_.empty()) return;
    const double now = engine::Clock::shared().now();
    engine::Dict* d = engine::make<engine::Dict>();
    d->setText("loggedIn", loggedIn_ ? "1" : "0");
    d->setText("starts", std::to_string(starts_));
    d->setText("lastStamp", std::to_string(lastStamp_));
    d->setText("handedOver", std::to_string(handedOver_));
    d->setText("heard", std::to_string(heard_));
    engine::List* waiting = engine::List::make();
    for (const Answer& a : answers_) {
        if (a.to != To::Push) continue;
        engine::Dict* entry = engine::make<engine::Dict>();
        entry->setText("text", a.text);
        // Due at 16.0 and saved at 13.5 gives 2.5; an overdue answer is stored as 0.
        entry->setText("wait", std::to_string(std::max(0.0, a.due - now)));
        waiting->add(entry);
    }
    d->set("answers", waiting);
    // A failed write is only logged. The state stays in memory, and the next save writes all of it
    // again.
    if (!engine::plist::writeDict(d, store_)) engine::log("desktop social: %s not written", store_.c_str());
}
