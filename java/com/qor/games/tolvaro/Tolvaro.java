package com.qor.games.tolvaro;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * Our stand-in of the game's Java activity, for the real-JVM integration tests.
 *
 * The native side reaches it exactly as it reaches the activity on the phone: static methods of
 * this class, and instance methods on the object that the static getActivity() returns. Every
 * method the native side calls records "name(signature)" in the call log, with its arguments,
 * and answers what the test set for that method name (or a default).
 *
 * To stand in for another method: add it with its exact signature, call record(...) first and
 * answer through intAnswer/boolAnswer/longAnswer/textAnswer.
 */
public class Tolvaro {
    static {
        System.loadLibrary("tolvaro");
    }

    private static final Tolvaro activity = new Tolvaro();
    private static final List<String> calls = new ArrayList<>();
    private static final List<Object[]> callArgs = new ArrayList<>();
    private static final Map<String, Object> answers = new HashMap<>();

    public static Object getActivity() {
        return activity;
    }

    // ---- what the tests use to drive and read the stand-in (not recorded) ----

    /** The call log, oldest first: "name(signature)" entries. */
    public static synchronized String[] calls() {
        return calls.toArray(new String[0]);
    }

    /** The call log as one text, entries separated by '\n' (easy to read from native code). */
    public static synchronized String callLog() {
        return String.join("\n", calls);
    }

    /** Argument i of call n of the log as text (String.valueOf), or null. */
    public static synchronized String callArg(int call, int i) {
        if (call < 0 || call >= callArgs.size()) return null;
        Object[] args = callArgs.get(call);
        return i >= 0 && i < args.length ? String.valueOf(args[i]) : null;
    }

    public static synchronized void clearCalls() {
        calls.clear();
        callArgs.clear();
    }

    /** The answer of a method, by name: Integer, Boolean, Long or String. */
    public static synchronized void setAnswer(String method, Object value) {
        answers.put(method, value);
    }

    public static void setIntAnswer(String method, int value) {
        setAnswer(method, value);
    }

    public static void setBoolAnswer(String method, boolean value) {
        setAnswer(method, value);
    }

    public static void setLongAnswer(String method, long value) {
        setAnswer(method, value);
    }

    public static void setTextAnswer(String method, String value) {
        setAnswer(method, value);
    }

    public static synchronized void clearAnswers() {
        answers.clear();
    }

    protected static synchronized void record(String name, String signature, Object... args) {
        calls.add(name + signature);
        callArgs.add(args.clone());
    }

    protected static synchronized int intAnswer(String method, int fallback) {
        Object a = answers.get(method);
        return a instanceof Number ? ((Number) a).intValue() : fallback;
    }

    protected static synchronized boolean boolAnswer(String method, boolean fallback) {
        Object a = answers.get(method);
        return a instanceof Boolean ? (Boolean) a : fallback;
    }

    protected static synchronized long longAnswer(String method, long fallback) {
        Object a = answers.get(method);
        return a instanceof Number ? ((Number) a).longValue() : fallback;
    }

    protected static synchronized String textAnswer(String method, String fallback) {
        Object a = answers.get(method);
        return a instanceof String ? (String) a : fallback;
    }

    // ---- probes of the JNI helper: one static and one instance method per return kind ----

    public static void probeStaticVoid() {
        record("probeStaticVoid", "()V");
    }

    public static int probeStaticInt() {
        record("probeStaticInt", "()I");
        return intAnswer("probeStaticInt", 0);
    }

    public static boolean probeStaticBool() {
        record("probeStaticBool", "()Z");
        return boolAnswer("probeStaticBool", false);
    }

    public static long probeStaticLong() {
        record("probeStaticLong", "()J");
        return longAnswer("probeStaticLong", 0L);
    }

    public static String probeStaticText() {
        record("probeStaticText", "()Ljava/lang/String;");
        return textAnswer("probeStaticText", null);
    }

    public void probeVoid(int i, double d, boolean z, String s) {
        record("probeVoid", "(IDZLjava/lang/String;)V", i, d, z, s);
    }

    public int probeInt(int i) {
        record("probeInt", "(I)I", i);
        return intAnswer("probeInt", i);
    }

    public boolean probeBool(boolean z) {
        record("probeBool", "(Z)Z", z);
        return boolAnswer("probeBool", z);
    }

    public long probeLong(long j) {
        record("probeLong", "(J)J", j);
        return longAnswer("probeLong", j);
    }

    public String probeText(String s, double d) {
        record("probeText", "(Ljava/lang/String;D)Ljava/lang/String;", s, d);
        return textAnswer("probeText", s);
    }

    /** Code points of a text, ',' separated in hex: shows what Java received. */
    public static String probeCodePoints(String s) {
        record("probeCodePoints", "(Ljava/lang/String;)Ljava/lang/String;", s);
        StringBuilder b = new StringBuilder();
        s.codePoints().forEach(c -> {
            if (b.length() > 0) b.append(',');
            b.append(Integer.toHexString(c));
        });
        return b.toString();
    }

    /** A text made in Java from code points: shows what native code receives. */
    public static String probeFromCodePoint(int codePoint) {
        record("probeFromCodePoint", "(I)Ljava/lang/String;", codePoint);
        return "<" + new String(Character.toChars(codePoint)) + ">";
    }

    /** The longest argument list the game passes: sixteen texts and two booleans. */
    public void probeLongest(String a0, String a1, String a2, String a3, String a4, String a5,
                             String a6, String a7, String a8, String a9, String a10, String a11,
                             String a12, String a13, String a14, String a15, boolean z0, boolean z1) {
        record("probeLongest",
               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                   + "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                   + "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                   + "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ZZ)V",
               a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, z0, z1);
    }

    /** Throws, as a failing activity method would. */
    public static int probeThrows() {
        record("probeThrows", "()I");
        throw new IllegalStateException("probe failure");
    }

    // ---- the game's calls: lives, timers, events and purchases ----

    public static int getLifesCount() {
        record("getLifesCount", "()I");
        return intAnswer("getLifesCount", 5);
    }

    public static int getTimeInterval() {
        record("getTimeInterval", "()I");
        return intAnswer("getTimeInterval", 30);
    }

    public static void consumeLife() {
        record("consumeLife", "()V");
    }

    public void addLifes(int count) {
        record("addLifes", "(I)V", count);
    }

    public void setLifes(int count) {
        record("setLifes", "(I)V", count);
    }

    public void logEvent(String event) {
        record("logEvent", "(Ljava/lang/String;)V", event);
    }

    public static void logEventWithSingleParameter(String event, double value) {
        record("logEventWithSingleParameter", "(Ljava/lang/String;D)V", event, value);
    }

    public void logEventWithParameters(String event, String param, double value) {
        record("logEventWithParameters", "(Ljava/lang/String;Ljava/lang/String;D)V", event, param, value);
    }

    public static void setNotificationSwitch(int on) {
        record("setNotificationSwitch", "(I)V", on);
    }

    public static int getNotificationStatus() {
        record("getNotificationStatus", "()I");
        return intAnswer("getNotificationStatus", 1);
    }

    public static int isInstalledFromZelto() {
        record("isInstalledFromZelto", "()I");
        return intAnswer("isInstalledFromZelto", 0);
    }

    public static int isBonusGifts() {
        record("isBonusGifts", "()I");
        return intAnswer("isBonusGifts", 0);
    }

    public static int dayofBonus() {
        record("dayofBonus", "()I");
        return intAnswer("dayofBonus", 0);
    }

    public static long getTimeIntervalForBonus() {
        record("getTimeIntervalForBonus", "()J");
        return longAnswer("getTimeIntervalForBonus", 0L);
    }

    public static void resetTimer() {
        record("resetTimer", "()V");
    }

    public static String getAdSourceJSON() {
        record("getAdSourceJSON", "()Ljava/lang/String;");
        return textAnswer("getAdSourceJSON", null);
    }

    public void showToastMsg(String message) {
        record("showToastMsg", "(Ljava/lang/String;)V", message);
    }

    public void buyJni(String productId) {
        record("buyJni", "(Ljava/lang/String;)V", productId);
    }

    // ---- the game's calls: social and service ----

    public static boolean isLoggedInFB() {
        record("isLoggedInFB", "()Z");
        return boolAnswer("isLoggedInFB", false);
    }

    public static boolean isLoggedInGoogle() {
        record("isLoggedInGoogle", "()Z");
        return boolAnswer("isLoggedInGoogle", false);
    }

    public static boolean isNetworkConnected() {
        record("isNetworkConnected", "()Z");
        return boolAnswer("isNetworkConnected", true);
    }

    public static boolean isChallangeModeOn() {
        record("isChallangeModeOn", "()Z");
        return boolAnswer("isChallangeModeOn", true);
    }

    public static void doFacebookLogin() {
        record("doFacebookLogin", "()V");
    }

    public static void doGooglePlusLogin() {
        record("doGooglePlusLogin", "()V");
    }

    public static void doQorLogin() {
        record("doQorLogin", "()V");
    }

    public static void getAllFbFriends() {
        record("getAllFbFriends", "()V");
    }

    public static void getInAppFbFriends() {
        record("getInAppFbFriends", "()V");
    }

    public static void invitableFacebookFriendPicker() {
        record("invitableFacebookFriendPicker", "()V");
    }

    public static void checkForFbGifts() {
        record("checkForFbGifts", "()V");
    }

    public static void sendFbRequest(String fbIds, String requestJson) {
        record("sendFbRequest", "(Ljava/lang/String;Ljava/lang/String;)V", fbIds, requestJson);
    }

    public static void clearFbData(String idsJson) {
        record("clearFbData", "(Ljava/lang/String;)V", idsJson);
    }

    public static String getAllNotifications() {
        record("getAllNotifications", "()Ljava/lang/String;");
        return textAnswer("getAllNotifications", null);
    }

    public static void sendGcmWithFbIds(String fbIdsJson, String messageJson) {
        record("sendGcmWithFbIds", "(Ljava/lang/String;Ljava/lang/String;)V", fbIdsJson, messageJson);
    }

    public static void processBotsChallange(String a0, String a1, String a2, String a3, String a4,
                                            String a5, String a6, String a7, String a8, String a9,
                                            String a10, String a11, String a12, String a13,
                                            String a14, String a15, boolean isBot, boolean botWins) {
        record("processBotsChallange",
               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                   + "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                   + "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                   + "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ZZ)V",
               a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, isBot, botWins);
    }

    public static void displayAllLeaderboards() {
        record("displayAllLeaderboards", "()V");
    }

    public static void displayAchievements() {
        record("displayAchievements", "()V");
    }

    public static void updateLeaderboardScore(String leaderboardId, String score) {
        record("updateLeaderboardScore", "(Ljava/lang/String;Ljava/lang/String;)V", leaderboardId, score);
    }

    public static void unlockAchievement(String googleId) {
        record("unlockAchievement", "(Ljava/lang/String;)V", googleId);
    }

    public static void sharePhotoOnFB(String path) {
        record("sharePhotoOnFB", "(Ljava/lang/String;)V", path);
    }

    public static void logCounter(String a0, String a1, String a2, String a3, String a4, String a5,
                                  String a6, String a7, String a8, String a9) {
        record("logCounter",
               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                   + "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                   + "Ljava/lang/String;Ljava/lang/String;)V",
               a0, a1, a2, a3, a4, a5, a6, a7, a8, a9);
    }

    public static void Log(String tag, String message) {
        record("Log", "(Ljava/lang/String;Ljava/lang/String;)V", tag, message);
    }

    public static void showLoading(String text) {
        record("showLoading", "(Ljava/lang/String;)V", text);
    }

    public static void removeLoading() {
        record("removeLoading", "()V");
    }

    public static void openURL(String url) {
        record("openURL", "(Ljava/lang/String;)V", url);
    }

    public static void openWifiSettings() {
        record("openWifiSettings", "()V");
    }

    public static void setUserData(String key, String value) {
        record("setUserData", "(Ljava/lang/String;Ljava/lang/String;)V", key, value);
    }

    public static String getCurrentNotification() {
        record("getCurrentNotification", "()Ljava/lang/String;");
        return textAnswer("getCurrentNotification", null);
    }

    public static void initTTR(String a, String b) {
        record("initTTR", "(Ljava/lang/String;Ljava/lang/String;)V", a, b);
    }

    public static void setEngagement(String text) {
        record("setEngagement", "(Ljava/lang/String;)V", text);
    }

    public static void openTTRPage() {
        record("openTTRPage", "()V");
    }

    public static void doGPSignOut() {
        record("doGPSignOut", "()V");
    }

    public static void displayLeaderboard(String leaderboardId) {
        record("displayLeaderboard", "(Ljava/lang/String;)V", leaderboardId);
    }

    public static boolean cancelNotification() {
        record("cancelNotification", "()Z");
        return boolAnswer("cancelNotification", true);
    }

    public static void getAllGoogleFriends() {
        record("getAllGoogleFriends", "()V");
    }

    public static void getInAppGoogleFriends() {
        record("getInAppGoogleFriends", "()V");
    }

    public static void sendGCM(String a, String b) {
        record("sendGCM", "(Ljava/lang/String;Ljava/lang/String;)V", a, b);
    }

    public static void getQorIdsForFbIds(String fbIds) {
        record("getQorIdsForFbIds", "(Ljava/lang/String;)V", fbIds);
    }

    public static void clearUserFromList(String a, String b) {
        record("clearUserFromList", "(Ljava/lang/String;Ljava/lang/String;)V", a, b);
    }

    public static void sendGiftRequestFb(String text) {
        record("sendGiftRequestFb", "(Ljava/lang/String;)V", text);
    }

    public static void shareIntent(String text) {
        record("shareIntent", "(Ljava/lang/String;)V", text);
    }

    public static void sharePhotoIntent(String a, String b) {
        record("sharePhotoIntent", "(Ljava/lang/String;Ljava/lang/String;)V", a, b);
    }

    public static void openFacebookPage(String page) {
        record("openFacebookPage", "(Ljava/lang/String;)V", page);
    }

    public static void setUserDataBulk(String json) {
        record("setUserDataBulk", "(Ljava/lang/String;)V", json);
    }

    public static String getUserDataLocal(String key, String fallback) {
        record("getUserDataLocal", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;", key, fallback);
        return textAnswer("getUserDataLocal", null);
    }

    public static void getUserDataAsync(String key) {
        record("getUserDataAsync", "(Ljava/lang/String;)V", key);
    }

    public static void setNotifications(boolean on) {
        record("setNotifications", "(Z)V", on);
    }

    public static boolean getNotifications() {
        record("getNotifications", "()Z");
        return boolAnswer("getNotifications", false);
    }

    // ---- Java -> native, from Java code as the activity does it (not recorded) ----

    /** The store delivers a purchase. */
    public static void deliverPurchase(String productId) {
        onConsumed(productId);
    }

    public static void deliverLifesUpdated() {
        lifesUpdated();
    }

    /** The drawing surface was made (again): what the engine's renderer does on the phone. */
    public static void surfaceCreated(int width, int height) {
        engine.host.HostRenderer.nativeInit(width, height);
    }

    /** The renderer draws `frames` frames, one after another. */
    public static void drawFrames(int frames) {
        for (int i = 0; i < frames; ++i) engine.host.HostRenderer.nativeDrawFrame();
    }

    /** The activity leaves the foreground. */
    public static void activityPaused() {
        engine.host.HostRenderer.nativeOnPause();
    }

    /** The activity is in the foreground again. */
    public static void activityResumed() {
        engine.host.HostRenderer.nativeOnResume();
    }

    /** Calls the export named `export` with a null string. */
    public static boolean deliverNull(String export) {
        return deliver(export, null);
    }

    /** Calls the export named `export` with `text`; false when no export has that name. */
    public static boolean deliver(String export, String text) {
        switch (export) {
            case "setErrorResponse": setErrorResponse(text); return true;
            case "newGcm": newGcm(text); return true;
            case "setExternalPath": setExternalPath(text); return true;
            case "setFBPickerInvitableFriendData": setFBPickerInvitableFriendData(text); return true;
            case "getGameUserData": getGameUserData(text); return true;
            case "setGPlusUserData": setGPlusUserData(text); return true;
            case "setCanonicalIds": setCanonicalIds(text); return true;
            case "setGPlusInAppFriendData": setGPlusInAppFriendData(text); return true;
            case "setGPlusAllFriendData": setGPlusAllFriendData(text); return true;
            case "setFbUserData": setFbUserData(text); return true;
            case "setFbRequestData": setFbRequestData(text); return true;
            case "setFBInAppFriendData": setFBInAppFriendData(text); return true;
            case "setFBAllFriendData": setFBAllFriendData(text); return true;
            case "setQorUserData": setQorUserData(text); return true;
            case "onConsumed": onConsumed(text); return true;
            default: return false;
        }
    }

    // ---- the library's exports (Java -> native) ----

    public static native void onConsumed(String productId);
    public static native void lifesUpdated();
    public static native void setErrorResponse(String data);
    public static native void newGcm(String data);
    public static native void setExternalPath(String path);
    public static native void setFBPickerInvitableFriendData(String json);
    public static native void getGameUserData(String json);
    public static native void setGPlusUserData(String json);
    public static native void setCanonicalIds(String json);
    public static native void setGPlusInAppFriendData(String json);
    public static native void setGPlusAllFriendData(String json);
    public static native void setFbUserData(String json);
    public static native void setFbRequestData(String json);
    public static native void setFBInAppFriendData(String json);
    public static native void setFBAllFriendData(String json);
    public static native void setQorUserData(String json);
}
