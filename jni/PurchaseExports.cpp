// The Java store's delivery of a purchase, and an empty export that another game's activity
// class expects to find in the library.
#include <jni.h>

#include "engine/Jni.h"
#include "platform/PurchaseDelivery.h"

extern "C" JNIEXPORT void JNICALL Java_com_qor_games_tolvaro_Tolvaro_onConsumed(JNIEnv* env, jobject,
                                                                                jstring productId) {
    deliverPurchase(engine::Jni::text(env, productId));
}

extern "C" JNIEXPORT void JNICALL Java_com_qor_games_vrelks_Vrelks_LeanplumVariablesCallback(JNIEnv*, jobject) {}
