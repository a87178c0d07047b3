#pragma once
// A node that plays a ".sam" clip (format "clip/1", see engine/README.md "Clips") by section.
//
// Each part of the clip is a sprite child. A section of n frames lasts n / fps / speed
// seconds. play() starts a section once or looping; playback is a motion on this node, so
// pausing the node freezes it and stopping the node's motions stops it. Timed events (added by
// code as a fraction of a section's length, 0..1) are told to the listener when the playhead
// reaches them, in fraction order; an event at 1.0 comes before the section end. A looping
// section tells its events every cycle and never ends. Playing a section stops the current one
// without telling its end. A listener that is a counted object and is destroyed is not called.
#include <memory>
#include <string>
#include <vector>

#include "engine/ClipDoc.h"
#include "engine/ClipListener.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Weak.h"

namespace engine {

class ClipPlayer : public Node {
public:
    // Null (and a log naming the file) when the file is missing or malformed.
    static ClipPlayer* make(const std::string& file, int clipId, ClipListener* listener);
    static ClipPlayer* fromBytes(const uint8_t* data, size_t size, const std::string& name, int clipId,
                                 ClipListener* listener);
    ~ClipPlayer() override;

    // An unknown section is logged and recorded as a missing "section"; nothing else changes.
    void play(const std::string& section, bool loop);
    // Stops playback where it is, without telling the end.
    void stop();
    // Speed factor (> 0); a change during playback keeps the playhead where it is.
    void setSpeed(float speed);
    float speed() const { return speed_; }
    bool playing() const;
    // The section playing or last played (empty before the first play).
    const std::string& section() const { return sectionName_; }
    bool looping() const { return loop_; }
    bool hasSection(const std::string& name) const;
    // Length of a section in seconds at the current speed (0 for unknown names).
    double sectionLength(const std::string& name) const;

    // Shows another picture in a part: a frame name first, then a picture file.
    void replacePart(const std::string& part, const std::string& frameOrFile);
    Sprite* part(const std::string& name) const;
    void addTimedEvent(const std::string& section, float fraction, int eventId);

    void setListener(ClipListener* listener);
    int clipId() const { return clipId_; }
    const std::string& file() const { return file_; }

    // The playback motion calls these.
    bool advance(Counted* driver, double elapsed);
    void driverStopped(Counted* driver);

    // Parsed clips are kept by resolved path (many tiles share one file).
    static void clearCache();

private:
    struct TimedEvent {
        float fraction;
        int id;
    };
    struct EventList {
        std::string section;
        std::vector<TimedEvent> events;  // sorted by fraction, ties in registration order
    };
    static ClipPlayer* build(std::shared_ptr<const ClipDoc> doc, const std::string& name, int clipId,
                             ClipListener* listener);
    double lengthOf(const ClipSection& s) const;
    double progressAt(double elapsed) const;
    void resetPose();
    void pose(double progress);
    const std::vector<TimedEvent>* eventsOf(const std::string& section) const;
    void retireDriver();
    bool tellEvent(Counted* driver, int eventId);

    std::shared_ptr<const ClipDoc> doc_;
    std::string file_;
    int clipId_ = 0;
    ClipListener* listener_ = nullptr;
    WeakLink listenerLife_;  // set when the listener is a counted object
    bool listenerCounted_ = false;
    // The part sprites in the clip's part order, retained: they are children, but game code may
    // take one off the node and the poses must not reach a freed sprite.
    std::vector<Ref<Sprite>> parts_;
    std::vector<std::string> pictures_;
    std::vector<EventList> events_;

    const ClipSection* current_ = nullptr;
    std::string sectionName_;
    bool loop_ = false;
    float speed_ = 1;
    WeakLink driver_;
    double baseElapsed_ = 0, baseProgress_ = 0, lastElapsed_ = 0;
    long cycle_ = 0;
    size_t nextEvent_ = 0;
};

}  // namespace engine
