#pragma once
// The level map's test support: the strict harness with the hub's Java side, the level start
// data read (the app's own, or a file of the test's own made of areas of given sizes), and a
// map opened as its openers open it, in a running scene.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "engine/Files.h"
#include "engine/Layer.h"
#include "engine/Settings.h"
#include "engine/Stage.h"
#include "engine/testing/Harness.h"
#include "gameplay/LevelFileStarter.h"
#include "gameplay/LevelMapFlags.h"
#include "shell/MainMenu.h"
#include "shell/MapWithCells.h"

namespace maptest {

// A level start file with areas of the given sizes, the last one the "ComingSoon" placeholder;
// area i (from 1) needs `stars[i - 1]` stars (5 × i when not given).
inline std::string startFile(const std::vector<int>& areas, const std::vector<int>& stars = {}) {
    std::string s =
        "<plist version=\"1.0\"><dict><key>LevelToDownload</key><array><integer>1</integer></array>"
        "<key>LevelData</key><array>";
    int levels = 0;
    for (size_t i = 0; i < areas.size(); ++i) {
        const bool last = i + 1 == areas.size();
        const int need = i < stars.size() ? stars[i] : 5 * (int(i) + 1);
        s += "<dict><key>AreaHeading</key><string>" +
             (last ? std::string("ComingSoon") : "Area " + std::to_string(i + 1)) +
             "</string><key>NoOfLevelInArea</key><integer>" + std::to_string(areas[i]) +
             "</integer><key>StarsToUnlock</key><integer>" + std::to_string(need) + "</integer></dict>";
        levels += areas[i];
    }
    s += "</array><key>RewardList</key><array>";
    for (int i = 0; i < levels; ++i) s += "<dict><key>Rewardtype</key><integer>0</integer></dict>";
    return s + "</array></dict></plist>";
}

class MapTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness = std::make_unique<engine::testing::Harness>();
        java = std::make_unique<hubtest::HubJava>(harness->java());
        hubtest::resetHubStatics();
        LevelMapFlags::showPreGameScreen = true;
        LevelFileStarter::getInstance()->processLevelMenuItemData();
    }
    void TearDown() override {
        java.reset();
        harness.reset();
        LevelMapFlags::showPreGameScreen = true;
    }
    engine::testing::Harness& h() { return *harness; }
    static engine::Settings& settings() { return engine::Settings::shared(); }

    // The level start data from a file of the test's own, as if downloaded.
    void useStartFile(const std::string& body) {
        std::ofstream(engine::Files::shared().writableFolder() + LevelFileStarter::kFileName) << body;
        settings().setBool("fileDownloaded", true);
        LevelFileStarter::getInstance()->processLevelMenuItemData();
    }
    // The stored stars: level i + 1 has `perLevel[i]` objectives done and kept.
    static void storeStars(const std::vector<int>& perLevel) {
        std::string s;
        for (int n : perLevel)
            for (int group = 0; group < 2; ++group)
                for (int k = 0; k < 3; ++k) s += k < n ? '1' : '0';
        settings().setText("OptObj", s);
    }

    // The player has just won level 10, the last of area 1, and stands at its end; `progress`
    // is 10 while the stars are short, 11 once the next area opened. No level start pop-up asked.
    static void standAtTheEndOfAreaOne(int progress) {
        settings().setBool("CurrenProgressAtEdge", true);
        settings().setInt("CurrentProgressEdgeCounter", 10);
        settings().setInt("CurrentProgress", progress);
        LevelMapFlags::showPreGameScreen = false;
    }

    // A map as the openers make it, run in a new scene (its area processing runs at once).
    MainMenu* open(bool slide = false) {
        MainMenu* map = MainMenu::openOnPlayerArea(slide);
        EXPECT_NE(map, nullptr);
        if (!map) return nullptr;
        engine::Scene* scene = engine::Scene::make();
        scene->add(map);
        h().runScene(scene);
        h().step();
        return map;
    }
    static MapWithCells* page(MainMenu* map) { return map ? map->mapWithCells.get() : nullptr; }
    // The picture files of the left, middle and right background sprites.
    static std::vector<std::string> pictures(MainMenu* map) {
        return {map->leftSprite->pictureName(), map->middleSprite->pictureName(), map->rightSprite->pictureName()};
    }
    static std::string picture(int n) { return "GameUI/LevelSelection/map-screen_0" + std::to_string(n) + ".png"; }

    std::unique_ptr<engine::testing::Harness> harness;
    std::unique_ptr<hubtest::HubJava> java;
};

}  // namespace maptest
