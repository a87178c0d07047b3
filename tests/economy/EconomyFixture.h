#pragma once
// What the economy screens' tests share: the strict harness, a stand-in hub that hosts a pop-up
// the way the home hub does and records what the pop-up asks of it, the fake Java side's answers
// for lives and the daily-bonus clock, and helpers to read the recorded Java calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/FakeJavaSide.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Stage.h"
#include "engine/testing/Harness.h"
#include "platform/Inventory.h"
#include "platform/LeanPlumVariable.h"
#include "ui/HubHost.h"

namespace economy_test {

using engine::JavaArg;
using engine::JavaResult;

// A hub that records the pop-ups' calls.
class RecordingHub : public engine::Layer, public ui::HubHost {
public:
    static RecordingHub* create() { return engine::create<RecordingHub>(); }
    void enableMenu() override {
        menusEnabled = true;
        calls.push_back("enableMenu");
    }
    void disableMenu() override {
        menusEnabled = false;
        calls.push_back("disableMenu");
    }
    void setDailBonusActive(bool active) override { calls.push_back(active ? "bonusActive" : "bonusInactive"); }
    void setTicketCount(int count) override { ticketCounts.push_back(count); }
    bool called(const std::string& what) const {
        for (const std::string& c : calls)
            if (c == what) return true;
        return false;
    }
    bool menusEnabled = true;
    std::vector<std::string> calls;
    std::vector<int> ticketCounts;
};

// The Java side's lives and daily-bonus clock: a reward waits on `day`, "resetTimer" marks it
// collected (no reward waits, the next day is one more), the lives count follows "addLifes".
struct JavaSide {
    explicit JavaSide(engine::FakeJavaSide* java) : java(java) {
        const std::string cls = LeanPlumVariable::kActivityClass;
        java->on(cls, "getLifesCount", "()I", [this](const std::vector<JavaArg>&) { return JavaResult::ofInt(lives); });
        java->on(
            cls, "addLifes", "(I)V",
            [this](const std::vector<JavaArg>& a) {
                lives += std::get<int32_t>(a.at(0));
                return JavaResult::ofVoid();
            },
            true);
        java->on(cls, "isBonusGifts", "()I", [this](const std::vector<JavaArg>&) { return JavaResult::ofInt(waits); });
        java->on(cls, "dayofBonus", "()I", [this](const std::vector<JavaArg>&) { return JavaResult::ofInt(day); });
        java->on(cls, "getTimeIntervalForBonus", "()J",
                 [this](const std::vector<JavaArg>&) { return JavaResult::ofLong(millisToNext); });
        java->on(cls, "resetTimer", "()V", [this](const std::vector<JavaArg>&) {
            if (resetWorks) {
                waits = false;
                day = day % 5 + 1;
            }
            return JavaResult::ofVoid();
        });
    }
    // The calls of one method, with their arguments.
    std::vector<std::vector<JavaArg>> argsOf(const std::string& name) const {
        std::vector<std::vector<JavaArg>> out;
        for (const engine::FakeJavaSide::Call& c : java->callsOf(name)) out.push_back(c.args);
        return out;
    }
    // Every "logCounter" whose kind is `kind`, as texts.
    std::vector<std::vector<std::string>> counters(const std::string& kind) const {
        std::vector<std::vector<std::string>> out;
        for (const auto& args : argsOf("logCounter")) {
            std::vector<std::string> texts;
            for (const JavaArg& a : args) texts.push_back(std::get<std::string>(a));
            if (!texts.empty() && texts[0] == kind) out.push_back(texts);
        }
        return out;
    }

    engine::FakeJavaSide* java;
    int lives = 5;
    bool waits = false;
    int day = 1;
    int64_t millisToNext = 0;
    bool resetWorks = true;
};

// The inventory in a known state: every count 0, every card available unless set.
inline void resetInventory(uint32_t state = Inventory::STATE_AVAILABLE) {
    for (int i = 0; i < Inventory::kSlots; ++i) {
        Inventory::ItemCounts[i] = 0;
        Inventory::CardStates[i] = i == 0 ? 0 : state;
        Inventory::ItemCountsMostUsed[i] = 0;
    }
}

// A scene with the stand-in hub running.
struct HubScene {
    explicit HubScene(engine::testing::Harness& h) {
        scene = engine::Scene::make();
        hub = RecordingHub::create();
        scene->add(hub.get());
        h.runScene(scene.get());
        h.step();
    }
    engine::Ref<engine::Scene> scene;
    engine::Ref<RecordingHub> hub;
};

// The centre of a node on the screen.
inline engine::Point centreOf(const engine::Node* n) {
    const engine::Rect box = n->worldBoundingBox();
    return {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
}

}  // namespace economy_test
