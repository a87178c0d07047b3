#pragma once
// Told by a ClipPlayer when a section played once reaches its end, and when the playhead
// reaches a timed event registered for the playing section.
#include <string>

namespace engine {

class ClipListener {
public:
    virtual ~ClipListener() = default;
    virtual void clipSectionEnded(int clipId, const std::string& section) {
        (void)clipId;
        (void)section;
    }
    virtual void clipTimedEvent(int clipId, const std::string& section, int eventId) {
        (void)clipId;
        (void)section;
        (void)eventId;
    }
};

}  // namespace engine
