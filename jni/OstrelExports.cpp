// The Java activity's answers and events. Each export only converts its Java string (through
// UTF-16; a null string is empty text) and hands it to the game's receiver in Ostrel.
#include <jni.h>

#include "engine/Jni.h"
#include "platform/Ostrel.h"

using engine::Jni;

#define TOLVARO_EXPORT(topic, receiver)                                                                                \
    extern "C" JNIEXPORT void JNICALL Java_com_qor_games_tolvaro_Tolvaro_##topic(JNIEnv* env, jobject, jstring text) { \
        Ostrel::receiver(Jni::text(env, text));                                                                        \
    }

extern "C" JNIEXPORT void JNICALL Java_com_qor_games_tolvaro_Tolvaro_lifesUpdated(JNIEnv*, jobject) {
    Ostrel::onLifesUpdated();
}

TOLVARO_EXPORT(setErrorResponse, onErrorResponse)
TOLVARO_EXPORT(newGcm, onNewGcm)
TOLVARO_EXPORT(setExternalPath, onExternalPath)
TOLVARO_EXPORT(setFBPickerInvitableFriendData, onFBPickerInvitableFriendData)
TOLVARO_EXPORT(getGameUserData, onGameUserData)
TOLVARO_EXPORT(setGPlusUserData, onGPlusUserData)
TOLVARO_EXPORT(setCanonicalIds, onCanonicalIds)
TOLVARO_EXPORT(setFbUserData, onFbUserData)
TOLVARO_EXPORT(setQorUserData, onQorUserData)
TOLVARO_EXPORT(setFbRequestData, onFbRequestData)
TOLVARO_EXPORT(setFBInAppFriendData, onFBInAppFriendData)
TOLVARO_EXPORT(setFBAllFriendData, onFBAllFriendData)
TOLVARO_EXPORT(setGPlusInAppFriendData, onGPlusInAppFriendData)
TOLVARO_EXPORT(setGPlusAllFriendData, onGPlusAllFriendData)
