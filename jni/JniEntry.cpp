// The library's load entry: the Java side's System.loadLibrary("tolvaro") lands here first.
#include <jni.h>

#include "engine/Jni.h"

// Keeps the Java VM for every later call into Java and answers the JNI version the game needs.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    engine::Jni::setVm(vm);
    return JNI_VERSION_1_4;
}
