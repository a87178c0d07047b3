// The engine's renderer entries, as the engine's Java renderer (engine.host.HostRenderer) calls
// them on its drawing thread: the surface made (again), each frame, and the app leaving and
// coming back.
#include <jni.h>

#include "engine/AppLifecycle.h"
#include "engine/Stage.h"
#include "shell/SurfaceInit.h"

extern "C" JNIEXPORT void JNICALL Java_engine_host_HostRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    surfaceCreated(int(width), int(height));
}

// One frame of the engine: the clock steps, the game's timers and motions run, the frame is
// drawn through the draw hook a renderer installed.
extern "C" JNIEXPORT void JNICALL Java_engine_host_HostRenderer_nativeDrawFrame(JNIEnv*, jclass) {
    engine::Stage::shared().step();
}

extern "C" JNIEXPORT void JNICALL Java_engine_host_HostRenderer_nativeOnPause(JNIEnv*, jclass) {
    engine::enterBackground();
}

extern "C" JNIEXPORT void JNICALL Java_engine_host_HostRenderer_nativeOnResume(JNIEnv*, jclass) {
    engine::enterForeground();
}
