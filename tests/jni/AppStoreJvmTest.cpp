// What the app keeps on the phone: the library started from Java code only (the folders are the
// Java helper's answers, the frames the renderer's), the hub reached, the settings and the first
// inventory written in the Java side's folder; then a second VM process on the same folder,
// a later launch, reads them back. Each launch runs in a process of its own (ctest
// "jni_it_app_store"; the later one is started by the first).
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "JvmFixture.h"
#include "engine/Clock.h"
#include "engine/Data.h"
#include "engine/Files.h"
#include "engine/Plist.h"
#include "engine/Scope.h"
#include "engine/Settings.h"
#include "engine/Stage.h"
#include "platform/Inventory.h"
#include "shell/HomeScreen.h"
#include "shell/SplashLayer.h"

extern char** environ;

namespace {

constexpr const char* kLaterLaunchFolder = "TOLVARO_JVM_LATER_LAUNCH";
constexpr const char* kLaterLaunchJokers = "TOLVARO_JVM_LATER_JOKERS";

class AppStoreJvm : public jvmtest::Jvm {
protected:
    void TearDown() override {
        engine::Stage::shared().reset();
        engine::Scopes::dropAll();
        engine::ReleasePool::drain();
        Jvm::TearDown();
    }
    // The app's start as the phone makes it, up to the built hub.
    void launchToHub(const std::string& folder) {
        jvmtest::setHostFolders(folder, std::string(TOLVARO_SOURCE_RESOURCES) + ":" + TOLVARO_BUILD_RESOURCES);
        engine::Clock::shared().setInterval(1.0 / 60.0);
        engine::Clock::shared().reset();
        engine::Clock::shared().useVirtual(1798675200);
        SplashLayer::assetHost = "http://127.0.0.1:9";  // nothing listens: the splash's waits decide
        ASSERT_TRUE(engine::Jni::callStatic(jvmtest::kActivity, "surfaceCreated", "(II)V", {int32_t(640), int32_t(960)})
                        .called);
        for (int frames = 0; frames < 1200 && !hub(); frames += 10)
            ASSERT_TRUE(engine::Jni::callStatic(jvmtest::kActivity, "drawFrames", "(I)V", {int32_t(10)}).called);
        ASSERT_NE(hub(), nullptr) << "the hub was not built";
    }
    static HomeScreen* hub() {
        engine::Scene* s = engine::Stage::shared().running();
        for (engine::Node* n : s ? s->children() : std::vector<engine::Node*>{})
            if (auto* h = dynamic_cast<HomeScreen*>(n)) return h;
        return nullptr;
    }
    // The stored settings as the file holds them.
    static std::string stored(const std::string& folder, const char* key) {
        engine::Dict* d = engine::plist::readDict(folder + "settings.xml");
        engine::Str* s = d ? d->str(key) : nullptr;
        return s ? s->s : "<none>";
    }
};

TEST_F(AppStoreJvm, TheFirstLaunchStoresInTheJavaSidesFolderAndALaterProcessReadsItBack) {
    char pattern[] = "/tmp/tolvaro-jvm-store-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string folder = std::string(pattern) + "/";
    launchToHub(folder);
    if (HasFatalFailure()) return;

    EXPECT_EQ(engine::Files::shared().writableFolder(), folder);
    EXPECT_EQ(engine::Settings::shared().file(), folder + "settings.xml");
    EXPECT_EQ(stored(folder, "sessID"), "0");
    EXPECT_EQ(stored(folder, "isFirstPlayInventory"), "0");
    std::error_code ec;
    EXPECT_EQ(std::filesystem::file_size(folder + "inventory.dat", ec), Inventory::kFileSize);
    const int granted = Inventory::getItemCount(Inventory::ITEM_TWO_JOKERS);
    // The player gets on: a level won moves the progress, and three jokers are bought through
    // the store's delivery, as the phone's store delivers them.
    engine::Settings::shared().setInt("CurrentProgress", 7);
    engine::Settings::shared().flush();
    ASSERT_TRUE(engine::Jni::callStatic(jvmtest::kActivity, "deliverPurchase", "(Ljava/lang/String;)V", {"SKU_MAN_001"})
                    .called);
    const int jokers = Inventory::getItemCount(Inventory::ITEM_TWO_JOKERS);
    ASSERT_EQ(jokers, granted + 3);

    // A later launch: a new VM process on the same folder.
    const std::string filter = "--gtest_filter=AppStoreJvm.ALaterLaunchReadsWhatTheFirstStored";
    const std::string env = std::string(kLaterLaunchFolder) + "=" + folder;
    const std::string envJokers = std::string(kLaterLaunchJokers) + "=" + std::to_string(jokers);
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e) envp.push_back(*e);
    envp.push_back(const_cast<char*>(env.c_str()));
    envp.push_back(const_cast<char*>(envJokers.c_str()));
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>("/proc/self/exe"), const_cast<char*>(filter.c_str()), nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv, envp.data()), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the later launch failed (its output is above)";

    EXPECT_EQ(stored(folder, "sessID"), "1") << "the session moved on";
    EXPECT_EQ(stored(folder, "CurrentProgress"), "7");
    EXPECT_EQ(stored(folder, "isFirstPlayInventory"), "0");
    std::filesystem::remove_all(folder, ec);
}

// Run only by the test above, in its own process, on the folder it names.
TEST_F(AppStoreJvm, ALaterLaunchReadsWhatTheFirstStored) {
    const char* folder = std::getenv(kLaterLaunchFolder);
    const char* jokers = std::getenv(kLaterLaunchJokers);
    if (!folder || !jokers) GTEST_SKIP() << "started by the first launch's test";
    launchToHub(folder);
    if (HasFatalFailure()) return;
    EXPECT_EQ(engine::Settings::shared().intOf("sessID"), 1);
    EXPECT_EQ(engine::Settings::shared().intOf("CurrentProgress"), 7);
    EXPECT_EQ(Inventory::getItemCount(Inventory::ITEM_TWO_JOKERS), std::atoi(jokers)) << "loaded, not granted again";
}

}  // namespace
