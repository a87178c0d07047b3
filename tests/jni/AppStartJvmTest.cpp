// The app started from Java code in the real VM as the phone starts it: the library loaded
// (JNI_OnLoad), a pause before any surface, the first surface-created call, the drawing context
// made again, and the activity leaving and coming back. It runs in a process of its own
// (ctest "jni_it_app_start"): nothing else may have started the app before it.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "JvmFixture.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Notifications.h"
#include "engine/Scope.h"
#include "engine/Settings.h"
#include "engine/Stage.h"
#include "shell/GameApplication.h"
#include "shell/SplashLayer.h"

using engine::Jni;
using jvmtest::javaCalls;

namespace {

struct Listener : engine::Counted {
    std::vector<std::string> heard;
};

size_t countOf(const std::vector<std::string>& calls, const std::string& entry) {
    size_t n = 0;
    for (const std::string& c : calls) n += c == entry;
    return n;
}

class AppStartJvm : public jvmtest::Jvm {
protected:
    void SetUp() override {
        Jvm::SetUp();
        char pattern[] = "/tmp/tolvaro-jvm-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = std::string(pattern) + "/";
        // The folders are the Java side's answers, as on the phone.
        jvmtest::setHostFolders(folder, std::string(TOLVARO_SOURCE_RESOURCES) + ":" + TOLVARO_BUILD_RESOURCES);
        engine::Clock::shared().setInterval(1.0 / 60.0);
        engine::Clock::shared().reset();
        engine::Clock::shared().useVirtual(1798675200);
        SplashLayer::assetHost = "http://127.0.0.1:9";  // nothing listens: the waits decide
        listener = engine::make<Listener>();
        Listener* l = listener.get();
        for (const char* name : {"event_come_to_background", "event_come_to_foreground"})
            engine::Notifications::shared().observe(l, name, [l, name](engine::Counted*) { l->heard.push_back(name); });
    }
    void TearDown() override {
        engine::Notifications::shared().forgetAll(listener.get());
        listener.reset();
        engine::Stage::shared().reset();
        engine::Scopes::dropAll();
        engine::ReleasePool::drain();
        engine::Settings::shared().setFile({});
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        Jvm::TearDown();
    }
    void java(const char* method, const char* sig, std::vector<engine::JavaArg> args = {}) {
        ASSERT_TRUE(Jni::callStatic(jvmtest::kActivity, method, sig, std::move(args)).called) << method;
    }
    std::string folder;
    engine::Ref<Listener> listener;
};

TEST_F(AppStartJvm, TheActivityStartsOneAppAndOneSplashAndBringsThemBack) {
    // Paused before any surface exists: no app, no hook, the notification all the same.
    java("activityPaused", "()V");
    EXPECT_EQ(engine::App::shared(), nullptr);
    EXPECT_EQ(listener->heard, std::vector<std::string>{"event_come_to_background"});
    java("activityResumed", "()V");
    listener->heard.clear();

    java("surfaceCreated", "(II)V", {int32_t(640), int32_t(960)});
    engine::App* app = engine::App::shared();
    ASSERT_NE(dynamic_cast<GameApplication*>(app), nullptr);
    engine::Scene* scene = engine::Stage::shared().running();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->children().size(), 1u);
    EXPECT_NE(dynamic_cast<SplashLayer*>(scene->children()[0]), nullptr);
    std::vector<std::string> calls = javaCalls();
    EXPECT_EQ(countOf(calls, "doQorLogin()V"), 1u);
    EXPECT_EQ(countOf(calls, "getDeviceModel()Ljava/lang/String;"), 0u);  // the helper class is not logged
    EXPECT_GE(countOf(calls, "logEvent(Ljava/lang/String;)V"), 1u);
    for (int i = 0; i < 30; ++i) engine::Stage::shared().step();

    // The context made again: same app and scene, the foreground posted, the overlay removed.
    jvmtest::clearJava();
    java("surfaceCreated", "(II)V", {int32_t(640), int32_t(960)});
    EXPECT_EQ(engine::App::shared(), app);
    EXPECT_EQ(engine::Stage::shared().running(), scene);
    EXPECT_EQ(listener->heard, std::vector<std::string>{"event_come_to_foreground"});
    calls = javaCalls();
    EXPECT_EQ(countOf(calls, "removeLoading()V"), 1u);
    EXPECT_EQ(countOf(calls, "doQorLogin()V"), 0u);

    // Leaving shows the overlay and pauses; coming back resumes.
    listener->heard.clear();
    jvmtest::clearJava();
    java("activityPaused", "()V");
    EXPECT_TRUE(engine::Stage::shared().paused());
    EXPECT_EQ(listener->heard, std::vector<std::string>{"event_come_to_background"});
    calls = javaCalls();
    ASSERT_EQ(calls, std::vector<std::string>{"showLoading(Ljava/lang/String;)V"});
    EXPECT_EQ(Jni::callStatic(jvmtest::kActivity, "callArg", "(II)Ljava/lang/String;", {int32_t(0), int32_t(0)}).text,
              "Loading....");
    java("activityResumed", "()V");
    EXPECT_FALSE(engine::Stage::shared().paused());
    EXPECT_EQ(engine::Stage::shared().running(), scene);
    EXPECT_TRUE(logged("+FileDownloader::startDownload()"));
}

}  // namespace
