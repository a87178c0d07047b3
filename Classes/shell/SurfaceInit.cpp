#include "shell/SurfaceInit.h"

#include "engine/Files.h"
#include "engine/HostFolders.h"
#include "engine/Log.h"
#include "engine/Notifications.h"
#include "engine/Stage.h"
#include "engine/StoredFile.h"
#include "engine/Texture.h"
#include "platform/NotificationNames.h"
#include "shell/GameApplication.h"

namespace {

// The sizes the Java side may hand us; anything else is not a drawing surface.
constexpr int kMaxSide = 16384;
constexpr float kDefaultWidth = 640, kDefaultHeight = 960;

}  // namespace

void surfaceCreated(int width, int height) {
    engine::Stage& stage = engine::Stage::shared();
    if (!stage.hasView()) {
        engine::Size frame{float(width), float(height)};
        if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
            engine::log("surfaceCreated: a surface of %d x %d; the view keeps %g x %g", width, height,
                        double(kDefaultWidth), double(kDefaultHeight));
            frame = engine::Size(kDefaultWidth, kDefaultHeight);
        }
        stage.setView(frame);
        // Before anything reads a stored file: the folders from the Java side, and whatever an
        // interrupted write left in the writable folder cleared away.
        engine::HostFolders::adopt();
        engine::StoredFile::removeStrayTemporaries(engine::Files::shared().writableFolder());
        // Made once, kept for the process (the engine holds it as its shared app).
        GameApplication* app = new GameApplication();
        app->run();
        return;
    }
    // The drawing context was made again: the pictures go up again, the game carries on.
    engine::TextureCache::shared().reloadAll();
    engine::Notifications::shared().post(notification::ComeToForeground);
}
