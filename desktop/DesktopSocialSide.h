#pragma once
// The desktop's stand-in for the phone's social side, all on this machine: the Facebook log-in of
// a local player, a few local friends, and opponents that answer the player's challenges. It
// registers its methods on the desktop's Java side and never answers from inside a call the game
// is making: every answer is queued and handed over by update() on a later frame, through the
// same receivers (Ostrel::on...) that the phone's exports call.
//
// - The challenge switch and the network are always on; the log-in is kept in the store.
// - Log-in, the maker-account log-in, in-app friends, all friends, gift requests and the friend
//   picker are answered on the next frame.
// - A new challenge to a local friend (sendGcmWithFbIds, "challengetype" 2) is answered
//   kAnswerSeconds later on the game's clock through the push path (Ostrel::onNewGcm); so is a
//   challenge to a bot (processBotsChallange with isBot), with the bot's name and picture. The
//   answer echoes the challenge's timestamp, map, target and balls; answers to accepted
//   challenges get no reply. A friend wins when the challenge's target is even; a bot when the
//   game drew its win.
// - Each start, one local friend has a new challenge waiting (getAllNotifications, once).
// - The folder for shared pictures is "shared/" inside the data folder.
//
// Challenge answers not yet handed over are kept in the store, so a run that is killed hands
// them over after its restart; each is handed over once.
#include <string>
#include <vector>

#include "engine/FakeJavaSide.h"

class DesktopSocialSide {
public:
    static constexpr double kAnswerSeconds = 6;  // game time until an opponent answers
    static constexpr const char* kPlayerId = "700001";
    static constexpr const char* kPlayerName = "Kiran";
    // The most challenge answers kept waiting (older ones past it are dropped, logged).
    static constexpr size_t kMaxWaiting = 64;

    struct Friend {
        const char* id;  // the Facebook id, without "FB|"
        const char* first;
        const char* last;
    };
    // The local friends who play the game, in list order.
    static const std::vector<Friend>& friends();
    // The friends who do not play yet (the invitable ones).
    static const std::vector<Friend>& invitable();

    // `writable`: the data folder (ends with '/'); the store is a file in it (none when empty).
    DesktopSocialSide(engine::FakeJavaSide& java, std::string writable);

    // Hands over every answer that is due, oldest first; once per frame.
    void update();

    bool loggedIn() const { return loggedIn_; }
    // Challenge answers queued and not yet handed over.
    size_t waitingAnswers() const;
    // Over every run on this store: the opponents' answers handed over, and the player's answers
    // to accepted challenges that reached this side.
    int answersHandedOver() const { return handedOver_; }
    int repliesHeard() const { return heard_; }

    static constexpr const char* kStoreName = "desktop_social.plist";

private:
    enum class To { FbUser, QorUser, InAppFriends, AllFriends, Requests, Picker, Push, ExternalPath };
    struct Answer {
        To to;
        std::string text;
        double due = 0;         // frame time
        uint64_t queuedAt = 0;  // frame it was queued on: never handed over on that frame
    };
    void queue(To to, std::string text, double delay);
    void answerChallenges(const std::string& idsJson, const std::string& messageJson);
    void answerBot(const std::vector<engine::JavaArg>& args);
    std::string waitingChallenge();
    void load();
    void save() const;
    void deliver(const Answer& a);

    std::string writable_;
    std::string store_;
    bool loggedIn_ = false;
    int starts_ = 0;             // runs so far, this one included
    long long lastStamp_ = 0;    // the newest timestamp a waiting challenge carried
    bool waitingTaken_ = false;  // this run's waiting challenge has been handed over
    int handedOver_ = 0;
    int heard_ = 0;
    std::vector<Answer> answers_;
};
