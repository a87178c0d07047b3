// Feeds arbitrary bytes to the clip reader: it must build a clip or log a fault and answer
// null, never crash, leak or read out of bounds. A clip that comes out gets a timed event and
// a play of every section, which poses its parts.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/ClipDoc.h"
#include "engine/ClipPlayer.h"
#include "engine/Counted.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        engine::ClipDoc doc;
        std::string error;
        const bool parsed = engine::ClipDoc::parse(data, size, doc, error);
        engine::Ref<engine::ClipPlayer> clip(engine::ClipPlayer::fromBytes(data, size, "fuzz.sam", 1, nullptr));
        if (parsed != bool(clip)) __builtin_trap();  // the reader and the player agree
        if (clip) {
            for (const engine::ClipSection& s : doc.sections) {
                clip->addTimedEvent(s.name, 0.5f, 1);
                clip->play(s.name, size % 2 == 0);
                (void)clip->sectionLength(s.name);
            }
            for (const engine::ClipPart& p : doc.parts) clip->replacePart(p.name, p.picture);
            clip->stop();
        }
    }
    engine::ReleasePool::drain();
    engine::clearMisses();
    return 0;
}
