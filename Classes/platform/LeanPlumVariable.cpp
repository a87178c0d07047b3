/*
 * Forwards lives, bonus, notification and analytics calls to static or instance methods of one
 * Java activity. The lives count and the minutes to the next life are remembered here, but only as
 * fallbacks: each getter asks Java first and overwrites its number when the call went through.
 * Changing the lives does not touch the remembered count, which follows at the next getLifes().
 */
#include "platform/LeanPlumVariable.h"

#include <climits>

#include "engine/Jni.h"
#include "engine/Log.h"
#include "platform/PlayMode.h"

using engine::JavaResult;
using engine::Jni;

int LeanPlumVariable::lifes = 6;
int LeanPlumVariable::timeDiff = 1;

namespace {

constexpr const char* kCls = LeanPlumVariable::kActivityClass;

// JNI finds a method by its name and signature together, so both must match the Java declaration
// exactly, and the arguments must follow the signature's order and types.
JavaResult callStatic(const char* name, const char* sig, std::vector<engine::JavaArg> args = {}) {
    return Jni::callStatic(kCls, name, sig, std::move(args));
}

JavaResult callActivity(const char* name, const char* sig, std::vector<engine::JavaArg> args = {}) {
    return Jni::callActivity(kCls, name, sig, std::move(args));
}

}  // namespace

int LeanPlumVariable::getLifes() {
    const JavaResult r = callStatic("getLifesCount", "()I");
    // A call that was not made keeps the earlier number instead of replacing it with a made-up
    // one.
    if (r.called) lifes = r.asInt();
    return lifes;
}

int LeanPlumVariable::numberOfMinsForNextLife() {
    const JavaResult r = callStatic("getTimeInterval", "()I");
    if (r.called) timeDiff = r.asInt();
    return timeDiff;
}

void LeanPlumVariable::consumeLife() {
    if (PlayMode::challenge) return;
    callStatic("consumeLife", "()V");
}

void LeanPlumVariable::addLifes(int count) { callActivity("addLifes", "(I)V", {int32_t(count)}); }

void LeanPlumVariable::setLifes(int count) { callActivity("setLifes", "(I)V", {int32_t(count)}); }

void LeanPlumVariable::logOnLeanPlum(const std::string& event) {
    callActivity("logEvent", "(Ljava/lang/String;)V", {event});
}

void LeanPlumVariable::logOnLeanPlum(const std::string& event, double value) {
    callStatic("logEventWithSingleParameter", "(Ljava/lang/String;D)V", {event, value});
}

void LeanPlumVariable::logOnLeanPlumWithParams(const std::string& event, const std::string& param, double value) {
    callActivity("logEventWithParameters", "(Ljava/lang/String;Ljava/lang/String;D)V", {event, param, value});
}

void LeanPlumVariable::setNotificationSwitch(int on) { callStatic("setNotificationSwitch", "(I)V", {int32_t(on)}); }

bool LeanPlumVariable::getNotificationStatus() { return callStatic("getNotificationStatus", "()I").asBool(); }

bool LeanPlumVariable::isInstalledFromZelto() {
    const JavaResult r = callStatic("isInstalledFromZelto", "()I");
    // Leaving here keeps the log line for numbers Java really gave; isBonus() does the same.
    if (!r.called) return false;
    engine::log("Is Installed From Zelto: %d", r.asInt());
    return r.asBool();
}

bool LeanPlumVariable::isBonus() {
    const JavaResult r = callStatic("isBonusGifts", "()I");
    if (!r.called) return false;
    engine::log("Is Bonus present : %d", r.asInt());
    return r.asBool();
}

int LeanPlumVariable::getDayOfBonus() { return callStatic("dayofBonus", "()I").asInt(); }

int LeanPlumVariable::getHours() {
    const JavaResult r = callStatic("getTimeIntervalForBonus", "()J");
    // The daily reward shows hours, minutes and seconds of an int: a long beyond its range
    // saturates instead of wrapping into a wrong (possibly negative) time.
    const int64_t ms = r.asLong();
    // 3000000000 ms becomes 2147483647, about 24.8 days, where a plain cast would typically give
    // -1294967296.
    if (ms > INT_MAX) return INT_MAX;
    if (ms < INT_MIN) return INT_MIN;
    return int(ms);
}

void LeanPlumVariable::resetDailyRewardTimer() { callStatic("resetTimer", "()V"); }

std::string LeanPlumVariable::getAdSourceJSON() {
    return callStatic("getAdSourceJSON", "()Ljava/lang/String;").asText();
}

void showToastMsg(const std::string& message) { callActivity("showToastMsg", "(Ljava/lang/String;)V", {message}); }

void buyJni(const std::string& productId) { callActivity("buyJni", "(Ljava/lang/String;)V", {productId}); }
