/*
 * Shows a clip document as one sprite per part and plays its sections by moving those sprites.
 * make() and fromBytes() obtain a document and build() turns it into a node; play() then starts a
 * driver, whose calls to advance() turn elapsed time into progress, a pose and timed events.
 * `driver_` and `current_` say what is playing, and a callback from any other driver is ignored.
 * The listener may start or stop sections from inside a call, so the state is brought up to date
 * before each call and checked again after a timed event.
 */
#include "engine/ClipPlayer.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "../layout/PlayheadDriver.h"
#include "engine/Action.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

namespace engine {
namespace {

// Fractions come in as floats (19/41 is 0.46341464f); a playhead within this much of a
// fraction has reached it.
constexpr double kEps = 1e-6;
// A step that jumps more cycles than this (absurd speeds) skips the ones in between.
constexpr double kMaxCyclesPerStep = 1000;

// The motion on the clip node that drives the playing section.
using ClipDriver = PlayheadDriver<ClipPlayer>;

// Keyed by resolved path. Players share ownership of their document, so clearing the cache does
// not take it from a player still on the screen.
std::map<std::string, std::shared_ptr<const ClipDoc>>& cache() {
    static std::map<std::string, std::shared_ptr<const ClipDoc>> c;
    return c;
}

// The frames a clip names (its parts' and its keys') that the frame cache lacks.
bool framesMissing(const ClipDoc& doc) {
    for (const ClipPart& p : doc.parts)
        if (!p.pictureIsFile && !FrameCache::shared().find(p.picture)) return true;
    for (const ClipSection& s : doc.sections)
        for (const ClipTrack& t : s.tracks)
            if (t.prop == TrackProp::Frame)
                for (const SequenceKey& k : t.keys)
                    if (!FrameCache::shared().find(k.frame)) return true;
    return false;
}

// The clip's frames come from its sheets. They are read only while a frame the clip names is not
// cached yet, so the many tiles that share one clip read its sheets once.
void loadSheets(const ClipDoc& doc, const std::string& name) {
    // A sheet that cannot be loaded is only logged and the clip is built all the same. While one
    // of its frames stays missing, each further build tries the sheets again.
    if (doc.sheets.empty() || !framesMissing(doc)) return;
    for (const std::string& sheet : doc.sheets)
        if (!FrameCache::shared().addSheet(sheet)) log("clip %s: sheet %s not loaded", name.c_str(), sheet.c_str());
}

}  // namespace

ClipPlayer* ClipPlayer::make(const std::string& file, int clipId, ClipListener* listener) {
    const std::string full = Files::shared().resolveKnown(file);  // a clip's document is kept anyway
    if (full.empty()) {
        log("clip %s: file not found", file.c_str());
        recordMiss("file", file);
        return nullptr;
    }
    auto it = cache().find(full);
    if (it == cache().end()) {
        std::vector<uint8_t> bytes;
        if (!Files::shared().readAll(full, bytes)) {
            warn("clip %s: cannot read the file", file.c_str());
            return nullptr;
        }
        auto doc = std::make_shared<ClipDoc>();
        std::string error;
        // Only a document that parsed gets into the cache, so a bad file is read and reported
        // again on each call.
        if (!ClipDoc::parse(bytes.data(), bytes.size(), *doc, error)) {
            warn("clip %s: %s", file.c_str(), error.c_str());
            return nullptr;
        }
        it = cache().emplace(full, std::move(doc)).first;
    }
    return build(it->second, file, clipId, listener);
}

// Goes past the cache: each call parses its bytes anew, and `name` serves only as the label in
// messages.
ClipPlayer* ClipPlayer::fromBytes(const uint8_t* data, size_t size, const std::string& name, int clipId,
                                  ClipListener* listener) {
    auto doc = std::make_shared<ClipDoc>();
    std::string error;
    if (!ClipDoc::parse(data, size, *doc, error)) {
        warn("clip %s: %s", name.c_str(), error.c_str());
        return nullptr;
    }
    return build(std::move(doc), name, clipId, listener);
}

void ClipPlayer::clearCache() { cache().clear(); }

ClipPlayer* ClipPlayer::build(std::shared_ptr<const ClipDoc> doc, const std::string& name, int clipId,
                              ClipListener* listener) {
    // The qualifier is needed, since a plain `make` in here would find ClipPlayer::make.
    auto* p = engine::make<ClipPlayer>();
    p->init();
    p->doc_ = std::move(doc);
    p->file_ = name;
    p->clipId_ = clipId;
    p->setListener(listener);
    p->setSize(p->doc_->size);
    loadSheets(*p->doc_, name);
    // `parts_` and `pictures_` must keep the order of the document's parts. Tracks, resetPose()
    // and replacePart() use one index for all three.
    for (const ClipPart& part : p->doc_->parts) {
        Sprite* s = Sprite::make();
        if (part.pictureIsFile) {
            s->resetFromFile(part.picture);
        } else {
            s->setFrameName(part.picture);
        }
        s->setName(part.name);
        p->add(s, part.z);
        p->parts_.push_back(s);
        p->pictures_.push_back(part.picture);
    }
    p->resetPose();
    return p;
}

ClipPlayer::~ClipPlayer() {
    // Our motions go with the node; make sure the driver never calls back meanwhile.
    if (auto* d = static_cast<ClipDriver*>(driver_.get())) d->detach();
}

// A listener that is also a Counted is called only while `listenerLife_` still yields it. Any
// other listener must outlive this player or be taken off with a null.
void ClipPlayer::setListener(ClipListener* listener) {
    listener_ = listener;
    Counted* c = dynamic_cast<Counted*>(listener);
    listenerCounted_ = c != nullptr;
    listenerLife_.reset(c);
}

bool ClipPlayer::hasSection(const std::string& name) const { return doc_->section(name) != nullptr; }

// In seconds: 60 frames at 30 fps and speed 2 last 60 / 30 / 2 = 1. The parser and setSpeed() keep
// both divisors above zero.
double ClipPlayer::lengthOf(const ClipSection& s) const { return double(s.frames) / doc_->fps / speed_; }

double ClipPlayer::sectionLength(const std::string& name) const {
    const ClipSection* s = doc_->section(name);
    return s ? lengthOf(*s) : 0;
}

Sprite* ClipPlayer::part(const std::string& name) const {
    const long i = doc_->partIndex(name);
    return i < 0 ? nullptr : parts_[size_t(i)].get();
}

// The picture comes from `pictures_` and not from the document, so one set by replacePart()
// survives the start of a new section.
void ClipPlayer::resetPose() {
    for (size_t i = 0; i < parts_.size(); ++i) {
        const ClipPart& p = doc_->parts[i];
        Sprite* s = parts_[i].get();
        s->setPosition(p.pos);
        s->setAnchor(p.anchor);
        s->setScaleX(p.scaleX);
        s->setScaleY(p.scaleY);
        s->setRotation(p.rotation);
        s->setOpacity(p.opacity);
        s->setVisible(p.visible);
        showFrameOrFile(s, pictures_[i]);
    }
}

// Progress 0.5 in a section of 40 frames is frame 20. Only properties with a track are written;
// the others keep what resetPose() gave them.
void ClipPlayer::pose(double progress) {
    if (!current_) return;
    const double f = std::clamp(progress, 0.0, 1.0) * current_->frames;
    for (const ClipTrack& t : current_->tracks) applyKeys(parts_[t.part].get(), t.prop, t.keys, f);
}

const std::vector<ClipPlayer::TimedEvent>* ClipPlayer::eventsOf(const std::string& section) const {
    for (const EventList& l : events_)
        if (l.section == section) return &l.events;
    return nullptr;
}

// Both members are cleared before the motion is stopped, so a driverStopped() call arriving
// meanwhile does not match and changes nothing. The listener is not told.
void ClipPlayer::retireDriver() {
    auto* d = static_cast<ClipDriver*>(driver_.get());
    driver_.reset(nullptr);
    current_ = nullptr;
    if (!d) return;
    d->detach();
    Node::stop(d);
}

// An unknown section is logged and recorded, and whatever is playing goes on undisturbed.
void ClipPlayer::play(const std::string& section, bool loop) {
    const ClipSection* s = doc_->section(section);
    if (!s) {
        log("clip %s: no section \"%s\"", file_.c_str(), section.c_str());
        recordMiss("section", file_ + ":" + section);
        return;
    }
    retireDriver();
    current_ = s;
    sectionName_ = section;
    loop_ = loop;
    baseElapsed_ = baseProgress_ = lastElapsed_ = 0;
    cycle_ = 0;
    nextEvent_ = 0;
    // Puts back properties that the previous section moved and this one has no track for.
    resetPose();
    pose(0);
    auto* d = engine::make<ClipDriver>(this);
    // Set before the driver runs, because advance() turns away a driver that is not the current
    // one.
    driver_.reset(d);
    run(d);
}

void ClipPlayer::stop() { retireDriver(); }

bool ClipPlayer::playing() const { return current_ != nullptr && driver_.get() != nullptr; }

void ClipPlayer::setSpeed(float speed) {
    if (!(speed > 0) || !std::isfinite(speed) || speed > 1000) {
        log("clip %s: speed %g ignored (expected 0 < speed <= 1000)", file_.c_str(), double(speed));
        return;
    }
    // Fixes the progress reached so far as the new base, using the old speed, so it must come
    // before the assignment. Take a section of 2 seconds at elapsed 1, progress 0.5: at speed 2 it
    // goes on from 0.5, where 1 / 1 would have jumped to the end.
    if (current_) {
        baseProgress_ = progressAt(lastElapsed_);
        baseElapsed_ = lastElapsed_;
    }
    speed_ = speed;
}

// Not limited to 1: in a loop, 2.25 is a quarter of the way through the third cycle. Needs a
// current section.
double ClipPlayer::progressAt(double elapsed) const {
    return baseProgress_ + (elapsed - baseElapsed_) / lengthOf(*current_);
}

void ClipPlayer::addTimedEvent(const std::string& section, float fraction, int eventId) {
    if (!doc_->section(section)) {
        log("clip %s: timed event %d for a section it does not have: \"%s\"", file_.c_str(), eventId, section.c_str());
        recordMiss("section", file_ + ":" + section);
        return;
    }
    // Tested on its own because a NaN passes both range comparisons below and would spoil the
    // sorted order.
    if (std::isnan(fraction)) {
        log("clip %s: timed event %d of \"%s\" has no fraction", file_.c_str(), eventId, section.c_str());
        return;
    }
    if (fraction < 0 || fraction > 1) {
        log("clip %s: timed event %d of \"%s\" at %g moved into 0..1", file_.c_str(), eventId, section.c_str(),
            double(fraction));
        fraction = std::clamp(fraction, 0.0f, 1.0f);
    }
    auto list = std::find_if(events_.begin(), events_.end(), [&](const EventList& l) { return l.section == section; });
    if (list == events_.end()) {
        events_.push_back({section, {}});
        list = events_.end() - 1;
    }
    auto& ev = list->events;
    auto at =
        std::upper_bound(ev.begin(), ev.end(), fraction, [](float f, const TimedEvent& e) { return f < e.fraction; });
    // Taken before the insert, which invalidates `at`. With events at 0.2 and 0.6 and the first
    // one sent, `nextEvent_` is 1; adding one at 0.1 gives position 0 and moves `nextEvent_` to 2,
    // still the event at 0.6. Events with equal fractions keep the order in which they were added.
    const size_t pos = size_t(at - ev.begin());
    ev.insert(at, {fraction, eventId});
    // An event put before the playhead of the playing section waits for the next cycle.
    if (current_ && current_->name == section && pos < nextEvent_) ++nextEvent_;
}

void ClipPlayer::replacePart(const std::string& partName, const std::string& frameOrFile) {
    const long i = doc_->partIndex(partName);
    if (i < 0) {
        log("clip %s: no part \"%s\"", file_.c_str(), partName.c_str());
        recordMiss("part", file_ + ":" + partName);
        return;
    }
    // Remembered for later resets. If the playing section has a frame track for this part, its
    // next pose sets the picture again.
    pictures_[size_t(i)] = frameOrFile;
    showFrameOrFile(parts_[size_t(i)].get(), frameOrFile);
}

// False means that this driver's run is over, and advance() must then return without touching the
// playing state.
bool ClipPlayer::tellEvent(Counted* driver, int eventId) {
    if (listener_ && (!listenerCounted_ || listenerLife_.get()))
        listener_->clipTimedEvent(clipId_, sectionName_, eventId);
    // The listener may have played another section or stopped this one.
    return driver == driver_.get() && current_ != nullptr;
}

// Returns false while the section goes on, and true once this driver has nothing left to do.
bool ClipPlayer::advance(Counted* driver, double elapsed) {
    if (driver != driver_.get() || !current_) return true;
    lastElapsed_ = elapsed;
    const double p = progressAt(elapsed);
    Ref<ClipPlayer> keep(this);  // the listener may take this node off the screen

    // With `p` at 5000.3 the count jumps to 4999, so the events of one full cycle and those of the
    // current one up to 0.3 are still sent.
    if (loop_ && p - double(cycle_) > kMaxCyclesPerStep) {
        cycle_ = long(std::floor(p)) - 1;
        nextEvent_ = 0;
    }
    pose(loop_ ? p - std::floor(p) : std::min(p, 1.0));

    // A copy, since the listener may start another section and so change `sectionName_`.
    const std::string section = sectionName_;
    for (;;) {
        // With `p` at 2.25 and `cycle_` at 1, `local` is 1.25: the rest of the old cycle's events
        // go out, then the next round has 0.25 and sends those up to there.
        const double local = p - double(cycle_);
        for (;;) {
            // Looked up anew each round, and the event copied, because the listener may add events
            // and so move the lists.
            const std::vector<TimedEvent>* ev = eventsOf(section);
            if (!ev || nextEvent_ >= ev->size()) break;
            const TimedEvent e = (*ev)[nextEvent_];
            if (double(e.fraction) > local + kEps) break;
            // Must come before the call: play() sets this to 0, and a later increment would skip
            // the new section's first event.
            ++nextEvent_;
            if (!tellEvent(driver, e.id)) return true;
        }
        if (local < 1 - kEps) return false;
        if (!loop_) break;
        ++cycle_;
        nextEvent_ = 0;
    }

    // The end of a section played once: it stays on its last frame.
    current_ = nullptr;
    static_cast<ClipDriver*>(driver)->detach();
    driver_.reset(nullptr);
    // Comes last, with the driver already gone, so the listener may call play() from here and
    // playing() is false until it does.
    if (listener_ && (!listenerCounted_ || listenerLife_.get())) listener_->clipSectionEnded(clipId_, section);
    return true;
}

void ClipPlayer::driverStopped(Counted* driver) {
    if (driver != driver_.get()) return;
    static_cast<ClipDriver*>(driver)->detach();
    driver_.reset(nullptr);
    current_ = nullptr;
}

}  // namespace engine
