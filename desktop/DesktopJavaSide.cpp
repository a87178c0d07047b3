/*
 * Keeps a count of lives that refills with wall-clock time and answers the game's Java calls from
 * it. The constructor loads the stored count and registers the handlers; those that read or change
 * the count first run settle(), which credits the refills that came due. A change then goes
 * through changed(), which writes the store at once but leaves the callback to the next update().
 * Toasts are a separate list, filled by their handler and read by showing() against frame time.
 */
#include "DesktopJavaSide.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Clock.h"
#include "engine/Data.h"
#include "engine/Files.h"
#include "engine/HostFolders.h"
#include "engine/Log.h"
#include "engine/Plist.h"
#include "platform/LeanPlumVariable.h"

using engine::JavaArg;
using engine::JavaResult;

namespace {

long long wallNow() { return static_cast<long long>(engine::Clock::shared().wallTime()); }

// A missing first argument, or one that is not a 32-bit integer, reads as 0.
int argInt(const std::vector<JavaArg>& args) {
    const int32_t* v = args.empty() ? nullptr : std::get_if<int32_t>(&args[0]);
    return v ? *v : 0;
}

}  // namespace

void DesktopJavaSide::answerFolders(const std::string& writable, const std::vector<std::string>& resources) {
    std::string roots;
    // Joins the roots with colons in their given order, with none in front: "a/" and "b/" become
    // "a/:b/".
    for (const std::string& r : resources) roots += (roots.empty() ? "" : ":") + r;
    answer(engine::HostFolders::kHelperClass, "getWritableFolder", "()Ljava/lang/String;",
           JavaResult::ofText(writable));
    answer(engine::HostFolders::kHelperClass, "getResourceFolders", "()Ljava/lang/String;", JavaResult::ofText(roots));
}

DesktopJavaSide::~DesktopJavaSide() = default;

DesktopJavaSide::DesktopJavaSide(std::string store, std::string dataFolder) : store_(std::move(store)) {
    // Loading sets the fields without calling changed(), so starting up neither rewrites the store
    // nor queues a callback.
    load();
    social_ = std::make_unique<DesktopSocialSide>(*this, std::move(dataFolder));
    const std::string cls = LeanPlumVariable::kActivityClass;
    on(cls, "getLifesCount", "()I", [this](const std::vector<JavaArg>&) { return JavaResult::ofInt(lives()); });
    // With the added 59, 1 second gives 1 minute, 60 still gives 1 and 61 gives 2.
    on(cls, "getTimeInterval", "()I", [this](const std::vector<JavaArg>&) {
        // Whole minutes to the next life, rounded up (0 while full).
        return JavaResult::ofInt(int((secondsToNextLife() + 59) / 60));
    });
    on(cls, "consumeLife", "()V", [this](const std::vector<JavaArg>&) {
        settle();
        if (lives_ > 0) {
            --lives_;
            // Going from 5 to 4 starts the interval. From 4 to 3 it is already running and keeps
            // its time, and from 7 to 6 none is needed.
            if (lives_ < kMaxLives && nextLifeAt_ == 0) nextLifeAt_ = wallNow() + kRefillSeconds;
            changed();
        }
        return JavaResult::ofVoid();
    });
    on(
        cls, "addLifes", "(I)V",
        [this](const std::vector<JavaArg>& args) {
            settle();
            const int add = argInt(args);
            if (add > 0) {
                // The sum is made in long long so that a huge grant can't overflow int before the
                // cap applies. A count still below the maximum keeps its running refill time.
                lives_ = int(std::min<long long>(kMaxCount, static_cast<long long>(lives_) + add));
                if (lives_ >= kMaxLives) nextLifeAt_ = 0;
                changed();
            }
            return JavaResult::ofVoid();
        },
        true);
    on(
        cls, "setLifes", "(I)V",
        [this](const std::vector<JavaArg>& args) {
            settle();
            // Taken after settle(), so a refill credited just now is not mistaken for a raise by
            // the caller.
            const int before = lives_;
            lives_ = std::clamp(argInt(args), 0, kMaxCount);
            // The hub's and map's lives timers set one more when their countdown ends: that is
            // the life that was due, so the next one is a whole interval away (otherwise each
            // frame of the last minute would grant another).
            if (lives_ >= kMaxLives)
                nextLifeAt_ = 0;
            else if (nextLifeAt_ == 0 || lives_ > before)
                nextLifeAt_ = wallNow() + kRefillSeconds;
            changed();
            return JavaResult::ofVoid();
        },
        true);
    on(
        cls, "showToastMsg", "(Ljava/lang/String;)V",
        [this](const std::vector<JavaArg>& args) {
            const std::string* text = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
            toasts_.push_back({text ? *text : std::string(), engine::Clock::shared().now()});
            if (toasts_.size() > 64) toasts_.erase(toasts_.begin());  // old ones have long gone
            return JavaResult::ofVoid();
        },
        true);
}

// Credits one life per elapsed interval, stepping from the due time rather than from now, so a
// part-used interval is not lost. With 2 lives, a due time of 1000 and now at 3000, lives come
// back at 1000 and 2800, leaving 4 and the next due at 4600.
void DesktopJavaSide::settle() {
    const long long now = wallNow();
    bool refilled = false;
    while (lives_ < kMaxLives && nextLifeAt_ != 0 && nextLifeAt_ <= now) {
        ++lives_;
        nextLifeAt_ = lives_ < kMaxLives ? nextLifeAt_ + kRefillSeconds : 0;
        refilled = true;
    }
    if (refilled) changed();
}

int DesktopJavaSide::lives() {
    settle();
    return lives_;
}

long DesktopJavaSide::secondsToNextLife() {
    settle();
    if (nextLifeAt_ == 0) return 0;
    // The clock is read again after settle() and may have moved past the due time, hence the floor
    // of 0.
    return long(std::max<long long>(0, nextLifeAt_ - wallNow()));
}

void DesktopJavaSide::changed() {
    save();
    changedPending_ = true;
}

void DesktopJavaSide::update() {
    settle();
    if (changedPending_) {
        // Cleared before the callback, so a change made inside it is reported on the next update.
        // Several changes between two updates give one callback.
        changedPending_ = false;
        if (onLivesChanged_) onLivesChanged_();
    }
    social_->update();
}

// Toasts shown at 0 and 1 are on screen from 0 to 2.5 and from 2.5 to 5. The pointer refers into
// toasts_, so it must not be held once another toast is added.
const DesktopJavaSide::Toast* DesktopJavaSide::showing(double now) const {
    // Each toast starts when it was shown or when the one before it ended, whichever is later.
    double start = 0;
    for (const Toast& t : toasts_) {
        start = std::max(start, t.shownAt);
        if (now < start) return nullptr;
        if (now < start + kToastSeconds) return &t;
        start += kToastSeconds;
    }
    return nullptr;
}

void DesktopJavaSide::load() {
    if (store_.empty() || !engine::Files::shared().exists(store_)) return;
    engine::Dict* d = engine::plist::readDict(store_);
    if (!d) return;  // logged by the reader; full lives
    lives_ = std::clamp(d->intOf("lives"), 0, kMaxCount);
    const long long now = wallNow();
    const engine::Str* next = d->str("nextLifeAt");
    // A due time already past is kept, so the next settle() credits the time the game was closed:
    // one hour overdue gives three lives, up to the maximum.
    nextLifeAt_ = next ? std::atoll(next->s.c_str()) : 0;
    if (lives_ >= kMaxLives) {
        nextLifeAt_ = 0;
    } else if (nextLifeAt_ <= 0 || nextLifeAt_ > now + kRefillSeconds) {
        nextLifeAt_ = now + kRefillSeconds;  // no time, or one from a clock that was set back
    }
}

void DesktopJavaSide::save() const {
    if (store_.empty()) return;
    engine::Dict* d = engine::make<engine::Dict>();
    d->set("lives", engine::Str::make(std::to_string(lives_)));
    // Stored as text because load() reads it back with str() and atoll.
    d->set("nextLifeAt", engine::Str::make(std::to_string(nextLifeAt_)));
    if (!engine::plist::writeDict(d, store_)) engine::log("desktop lives: %s not written", store_.c_str());
}
