// The start-up scene's inventory step: the device check, the starting cards of the first
// launch, and the saved cards of every later launch.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "../platform/PersistFixtures.h"
#include "engine/Counted.h"
#include "engine/FakeJavaSide.h"
#include "engine/Files.h"
#include "engine/Jni.h"
#include "engine/Settings.h"
#include "platform/Inventory.h"
#include "shell/SplashLayer.h"

using persist_test::fileExists;
using persist_test::ScratchFolder;

namespace {

using I = Inventory;
// The fake Java side is given and made to forget its answer under class, method and signature
// together, so these must match what the device check asks for.
constexpr const char* kHelper = "engine/host/HostHelper";
constexpr const char* kModelSig = "()Ljava/lang/String;";

// The inventory lives in static members that outlast a test, so it is zeroed before and after each
// one and at each simulated restart.
void clearInventory() {
    std::memset(I::ItemCounts, 0, sizeof I::ItemCounts);
    std::memset(I::CardStates, 0, sizeof I::CardStates);
    I::isS2 = false;
}

class SplashInventory : public ::testing::Test {
protected:
    void SetUp() override {
        clearInventory();
        // The resource roots are shared by the whole process; they are kept here so that TearDown
        // can put them back.
        roots_ = engine::Files::shared().resourceRoots();
        // Three starting cards: +2 Joker 4 (available), +2 Rbow 0 (locked), +2 Prox 7 (buy).
        engine::Files::shared().setResourceRoots({std::string(TOLVARO_TEST_DATA) + "/startup"});
        auto fake = std::make_unique<engine::FakeJavaSide>();
        // The plain pointer is taken before the fake is moved into Jni, and may be used only until
        // TearDown replaces the backend.
        java = fake.get();
        engine::Jni::setBackend(std::move(fake));
        engine::Settings::shared().setFile(folder.path() + "settings.xml");
    }
    void TearDown() override {
        engine::Jni::setBackend(nullptr);
        engine::Settings::shared().clearMemory();
        engine::Settings::shared().setFile("");
        engine::Files::shared().setResourceRoots(roots_);
        clearInventory();
        engine::ReleasePool::drain();
    }
    // The app is started again: memory as a fresh process has it, the settings file reread.
    void relaunch() {
        // Only memory is wiped: the saved files, the resource roots and the Java answers stay, so
        // whatever the inventory holds afterwards was read or granted anew.
        clearInventory();
        engine::Settings::shared().clearMemory();
        engine::Settings::shared().setFile(folder.path() + "settings.xml");
        SplashLayer::checkDevice();
        SplashLayer::startUpInventory();
    }
    // Must come before checkDevice or relaunch, which is when the model is asked for.
    void answerModel(const char* model) {
        java->answer(kHelper, "getDeviceModel", kModelSig, engine::JavaResult::ofText(model));
    }

    ScratchFolder folder;
    engine::FakeJavaSide* java = nullptr;
    std::vector<std::string> roots_;
};

TEST_F(SplashInventory, FirstLaunchGrantsTheStartingCardsAndSavesThem) {
    answerModel("SM-G900");
    SplashLayer::checkDevice();
    SplashLayer::startUpInventory();
    EXPECT_FALSE(I::isS2);
    // Both tables are indexed by item: the three starting cards fill entries 1 to 3, and entries 0
    // and 4 stay as cleared. The states read 1 for available, 2 for locked and 0 for buy.
    const uint32_t counts[] = {0, 4, 0, 7, 0};
    const uint32_t states[] = {0, 1, 2, 0, 0};
    for (int item = 0; item < 5; ++item) {
        EXPECT_EQ(I::ItemCounts[item], counts[item]) << item;
        EXPECT_EQ(I::CardStates[item], states[item]) << item;
    }
    ASSERT_TRUE(fileExists(I::filePath()));

    // The next start reads the saved cards instead of granting again.
    I::setItemCount(I::ITEM_TWO_JOKERS, 1);
    // One joker differs from the four granted, so a second grant at the relaunch would show up as
    // a wrong count.
    ASSERT_TRUE(I::save());
    relaunch();
    // The default is true, so false can only come from a stored value.
    EXPECT_FALSE(engine::Settings::shared().boolOf("isFirstPlayInventory", true));
    EXPECT_EQ(I::getItemCount(I::ITEM_TWO_JOKERS), 1);
    EXPECT_EQ(I::getItemCount(I::ITEM_TWO_PCLEANERS), 7);
    EXPECT_EQ(I::getItemState(I::ITEM_TWO_RAINBOWS), 2);
}

TEST_F(SplashInventory, OnlyTheSilentModelSilencesSoundEffects) {
    struct Case {
        const char* model;
        bool silent;
    };
    // The model must match in full: a trailing space, lower case or an empty text does not count.
    // The null entry stands for a phone whose helper gives no answer at all.
    const Case cases[] = {{"GT-I9100", true}, {"GT-I9100 ", false}, {"gt-i9100", false}, {"", false}, {nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model ? c.model : "(no helper method)");
        if (c.model)
            answerModel(c.model);
        else
            java->forget(kHelper, "getDeviceModel", kModelSig);
        // Clears the flag before checking again, so the true of the first case cannot carry over
        // into the next ones.
        relaunch();
        EXPECT_EQ(I::isS2, c.silent);
    }
}

}  // namespace
