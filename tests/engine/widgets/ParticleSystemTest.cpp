// Particle systems: read from their files, emit for their duration, leave when done, and never
// touch the game's random stream.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "WidgetScene.h"
#include "engine/Data.h"
#include "engine/Files.h"
#include "engine/Layer.h"
#include "engine/LayoutReader.h"
#include "engine/LoaderLibrary.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/Widgets.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

using Particles = WidgetScene;

TEST_F(Particles, ABurstEmitsForItsDurationAndRemovesItselfWhenItsLastParticleDies) {
    // The bare name is looked up under the resource root that WidgetScene sets. The Ref keeps the
    // system alive after the scene lets it go, so the checks after its removal can still read it.
    Ref<ParticleSystem> p(ParticleSystem::fromFile("burst.plist"));
    ASSERT_TRUE(p);
    p->setAutoRemove(true);
    scene->add(p.get());
    EXPECT_EQ(p->config().maxParticles, 20);
    EXPECT_EQ(p->config().gravity, Point(0, -200));
    ASSERT_NE(p->texture(), nullptr);

    h.step(2);  // the first frame after entering is the one it starts on
    EXPECT_GT(p->particleCount(), 0u);
    // Holds the peak over the frames below, because the count at the end alone would miss an
    // excess that had already died off.
    size_t most = 0;
    // With the two steps above this makes 32 frames, enough to pass the end of emission but not
    // the end of the last particles.
    for (int i = 0; i < 30; ++i) {
        h.step();
        most = std::max(most, p->particleCount());
        for (const Particle& q : p->particles()) {
            EXPECT_GE(q.color[3], 0.0f);
            EXPECT_LE(q.color[3], 255.0f);
        }
    }
    EXPECT_LE(most, 20u) << "never more than maxParticles";
    EXPECT_FALSE(p->active()) << "0.5 s of emitting is over";
    EXPECT_EQ(p->parent(), scene) << "its particles still live";
    // Emission has already ended here, so even the youngest particle outlives this point by at
    // most 0.75 s and 0.8 s covers it.
    h.advance(0.8);  // lives are at most 0.75 s
    EXPECT_TRUE(p->done());
    EXPECT_EQ(p->parent(), nullptr);
}

TEST_F(Particles, WithoutAutoRemoveAFinishedSystemStays) {
    ParticleSystem* p = ParticleSystem::fromFile("burst.plist");
    scene->add(p);
    // Longer than 0.5 s of emitting plus 0.75 s of life, 1.25 s together, so the system has
    // finished by itself.
    h.advance(2);
    EXPECT_TRUE(p->done());
    EXPECT_EQ(p->parent(), scene);
}

TEST_F(Particles, TheGamesRandomStreamIsUntouchedAndRunsRepeat) {
    // Notes the first two draws after seed 42, then seeds again to put the stream back at its
    // start. A single draw made by the particles in between would shift the stream, and the two
    // comparisons below would see other numbers. They must draw in the same order, lrand48 before
    // drand48, as both advance one shared state.
    srand48(42);
    const long first = lrand48();
    const double second = drand48();
    srand48(42);
    std::vector<float> xs[2];
    for (auto& run : xs) {
        ParticleSystem* p = ParticleSystem::fromFile("burst.plist");
        scene->add(p);
        // Twelve frames fall within the 0.5 s of emitting, so there are live particles to record.
        h.step(12);
        for (const Particle& q : p->particles()) run.push_back(q.pos.x);
        // Positions are copied out before this, and p is not used after it, since the scene's hold
        // on the system ends here.
        p->removeFromParent();
    }
    EXPECT_EQ(lrand48(), first);
    EXPECT_EQ(drand48(), second);
    // Two empty runs would compare equal and prove nothing.
    ASSERT_FALSE(xs[0].empty());
    // The floats are compared exactly, which holds only if both systems start from the same random
    // state and take the same steps.
    EXPECT_EQ(xs[0], xs[1]) << "two systems of one file move alike";
}

TEST_F(Particles, AMalformedFileIsALoggedErrorNamingItAndNoSystem) {
    h.setStrict(false);
    // Each entry has one fault among otherwise valid keys, so the expected message doesn't depend
    // on the order in which keys are checked. A maxParticles of 0 and one of 99999999 are refused
    // with different messages.
    struct Case {
        const char* keys;
        const char* logged;
    } cases[] = {
        {"<key>duration</key><real>1</real><key>maxParticles</key><integer>5</integer>"
         "<key>life</key><real>1</real><key>startSize</key><real>1</real>",
         "texture: missing"},
        {"<key>texture</key><string>spark.png</string><key>duration</key><real>1</real>"
         "<key>maxParticles</key><integer>0</integer><key>life</key><real>1</real><key>startSize</key><real>1</real>",
         "maxParticles: expected at least 1"},
        {"<key>texture</key><string>spark.png</string><key>duration</key><real>1</real>"
         "<key>maxParticles</key><integer>99999999</integer><key>life</key><real>1</real><key>startSize</key><real>1</"
         "real>",
         "maxParticles: expected a whole number"},
        {"<key>texture</key><string>spark.png</string><key>duration</key><string>soon</string>"
         "<key>maxParticles</key><integer>5</integer><key>life</key><real>1</real><key>startSize</key><real>1</real>",
         "duration: expected a number"},
        {"<key>texture</key><string>spark.png</string><key>duration</key><real>1</real>"
         "<key>maxParticles</key><integer>5</integer><key>life</key><real>0</real><key>startSize</key><real>1</real>",
         "life: expected a number above 0"},
        {"<key>texture</key><string>spark.png</string><key>duration</key><real>1</real>"
         "<key>maxParticles</key><integer>5</integer><key>life</key><real>1</real><key>startSize</key><real>1</real>"
         "<key>startColor</key><string>{255,0,0}</string>",
         "startColor: expected \"{r,g,b,a}\""},
        {"<key>texture</key><string>spark.png</string><key>duration</key><real>1</real>"
         "<key>maxParticles</key><integer>5</integer><key>life</key><real>1</real><key>startSize</key><real>1</real>"
         "<key>endColor</key><string>{255,0,0,300}</string>",
         "endColor: channels are 0..255"},
    };
    for (const Case& c : cases) {
        const std::string file = h.writable() + "bad.plist";
        const std::string text =
            std::string("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>") + c.keys + "</dict></plist>";
        // Every case reuses one path, so after a failed write the previous case's file would be
        // read instead.
        ASSERT_TRUE(Files::writeAtomically(file, text.data(), text.size()));
        // Without this, a line logged by an earlier case could satisfy the check for this one.
        h.clearLog();
        EXPECT_EQ(ParticleSystem::fromFile(file), nullptr) << c.logged;
        EXPECT_TRUE(h.logged("particles " + file + ": " + c.logged)) << c.logged;
    }
    // A file that isn't there also gives null, and is recorded as a miss under the name as it was
    // asked for.
    EXPECT_EQ(ParticleSystem::fromFile("no_such.plist"), nullptr);
    ASSERT_FALSE(misses().empty());
    EXPECT_EQ(misses().back().name, "no_such.plist");
}

TEST_F(Particles, LayoutEmittersAreParticleSystems) {
    const std::string layout = R"({"format": "layout/1", "root": {"type": "element", "children": [
        {"type": "emitter", "id": "sparks", "file": "burst.plist", "pos": [5, 6]}]}})";
    Ref<LayoutReader> reader(LayoutReader::make(LoaderLibrary::makeDefault()));
    Node* root = reader->readBytes(reinterpret_cast<const uint8_t*>(layout.data()), layout.size(), {640, 960});
    ASSERT_NE(root, nullptr);
    // The layout's "id" serves as the node's name. The cast gives null both when no such node is
    // found and when it is of another type, so one assertion covers both.
    auto* sparks = dynamic_cast<ParticleSystem*>(root->findByName("sparks"));
    ASSERT_NE(sparks, nullptr);
    EXPECT_EQ(sparks->position(), Point(5, 6));
}

}  // namespace
