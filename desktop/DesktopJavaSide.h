#pragma once
// The desktop's stand-in for the phone's Java activity, installed as the engine's Java backend
// (engine::Jni::setBackend). It keeps lives as the phone's activity does: five at most, one used
// by each "consumeLife", one more every refill interval of wall-clock time (engine::Clock, so a
// virtual clock refills on virtual time), kept between runs in a file of the writable folder; a
// count raised by "setLifes" (the game's own lives timers) starts the refill interval again. It
// answers the lives and timer calls of the bridge, keeps the toasts the game shows, plays the
// social side (logins, friends, challenge answers: DesktopSocialSide) and answers every other call
// (the store, the daily bonus, the install source) as a missing Java method does, so the game
// takes the fallbacks it has for those. The engine's helper asks it for the folders
// (answerFolders).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DesktopSocialSide.h"
#include "engine/FakeJavaSide.h"

class DesktopJavaSide : public engine::FakeJavaSide {
public:
    static constexpr int kMaxLives = 5;
    static constexpr int kMaxCount = 999;            // lives bought or granted may pass the maximum
    static constexpr long kRefillSeconds = 30 * 60;  // one life back per half hour
    static constexpr double kToastSeconds = 2.5;     // how long a toast shows

    // `store`: the file (a property list) that keeps the lives between runs; empty keeps them in
    // memory only. A missing or unreadable file starts with full lives. `dataFolder` (ending with
    // '/'): where the social side keeps its store and the shared pictures; empty keeps nothing.
    explicit DesktopJavaSide(std::string store = {}, std::string dataFolder = {});
    ~DesktopJavaSide() override;

    // The engine's Java helper's answers about the folders: the data folder as the writable
    // folder and the resource roots in their order, as the phone's activity answers its own.
    void answerFolders(const std::string& writable, const std::vector<std::string>& resources);

    // The lives now, after every refill that is due.
    int lives();
    // Seconds until the next life comes back; 0 while the lives are full.
    long secondsToNextLife();

    // Once per frame: refills that came due, and the game told of every change of the count
    // through `setOnLivesChanged` (the export "lifesUpdated" on the phone), never from inside a
    // call the game is making; then the social side's answers that are due.
    void update();
    DesktopSocialSide& social() { return *social_; }
    void setOnLivesChanged(std::function<void()> fn) { onLivesChanged_ = std::move(fn); }

    struct Toast {
        std::string text;
        double shownAt = 0;  // frame time
    };
    // Every toast the game has shown, oldest first.
    const std::vector<Toast>& toasts() const { return toasts_; }
    // The toast on screen at frame time `now`: toasts show one after another, each for
    // kToastSeconds; null when none is due.
    const Toast* showing(double now) const;

private:
    void settle();
    void changed();
    void load();
    void save() const;
    std::string store_;
    int lives_ = kMaxLives;
    long long nextLifeAt_ = 0;  // wall-clock seconds; 0 while full
    bool changedPending_ = false;
    std::function<void()> onLivesChanged_;
    std::vector<Toast> toasts_;
    std::unique_ptr<DesktopSocialSide> social_;
};
