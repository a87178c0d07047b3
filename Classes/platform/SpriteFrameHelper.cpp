/*
 * Looks the frame up in the shared cache first and only on a miss reads the sheet's property list,
 * loads its texture and caches the single frame built from both. A step that fails leaves the
 * cache without the frame, and nothing is returned, so a caller learns the outcome by asking the
 * cache.
 */
#include "platform/SpriteFrameHelper.h"

#include <string>

#include "engine/Counted.h"
#include "engine/Data.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Plist.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "platform/SheetTexturePath.h"

void addFrameFromPlist(const char* frameName, const char* sheetPath) {
    const std::string name = frameName ? frameName : "";
    const std::string sheet = sheetPath ? sheetPath : "";
    engine::log("+addFrameFromPlist(%s, %s)", name.c_str(), sheet.c_str());
    // This exit skips the closing "-addFrameFromPlist" log line, so an opening line without its
    // pair means the frame was already cached.
    if (engine::FrameCache::shared().find(name)) return;

    const std::string full = engine::Files::shared().resolve(sheet);
    // An unresolved path becomes a null dict, and the null carries on through frames and entry, so
    // the single test of entry covers them all.
    engine::Ref<engine::Dict> dict = full.empty() ? nullptr : engine::plist::readDict(full);
    engine::Dict* frames = dict ? dict->dict("frames") : nullptr;
    engine::Dict* entry = frames ? frames->dict(name) : nullptr;
    if (!entry) {
        engine::log("addFrameFromPlist: no frame %s in %s", name.c_str(), sheet.c_str());
        engine::recordMiss("frame", name);
    } else {
        engine::Dict* metadata = dict->dict("metadata");
        const std::string textureName = metadata ? metadata->textOf("textureFileName") : "";
        // A texture named by the metadata is resolved beside the sheet; without a name,
        // "x/a.plist" gives "x/a.png".
        const std::string texturePath =
            textureName.empty() ? sheetTexturePath(full) : engine::Files::shared().resolveBeside(textureName, full);
        engine::Texture* texture = engine::TextureCache::shared().load(texturePath);
        if (texture) {
            // "frame", "rotated" (format 2 only), "offset" and "sourceSize"; a frame that does
            // not fit its texture is refused with a log.
            const int format = metadata ? metadata->intOf("format") : 0;
            engine::SpriteFrame* frame = engine::FrameCache::frameFromDict(entry, texture, format);
            if (frame)
                engine::FrameCache::shared().add(frame, name);
            else
                engine::log("addFrameFromPlist: frame %s of %s is not usable", name.c_str(), sheet.c_str());
        }
    }
    engine::log("-addFrameFromPlist(%s, %s)", name.c_str(), sheet.c_str());
}
