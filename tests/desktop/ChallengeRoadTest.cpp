// The challenge road of the whole app, from its start, in the strict harness, on the desktop's
// loopback social side: a first run (login, first-time screen, a bot, a friend, an accepted
// challenge, the stats screen) and a second run on the same folder, each checked against the
// three challenge files it leaves.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>

#include "CareerFixture.h"
#include "ChallengeRoad.h"
#include "challenges/ChallengeEngine.h"
#include "engine/Log.h"

using namespace career_test;

namespace {

// Plays the road twice on one folder and holds each run's own account against the files it leaves.
// playRoad drives a run and fills a Road; saw and transcript work on its printed lines, while
// player, opponentsMatches and unsettledAnswers read the XML files afresh after the run. Won,
// lost, XP and level carry over from the first run to the second, but sent, answered and settled
// start again from zero.
struct Road {
    ChallengeRoad::Summary summary;
    std::vector<std::string> lines;
    std::vector<std::string> alerts;
};

Road playRoad(const std::string& folder) {
    Road r;
    {
        // The inner block ends the road, its callbacks and the harness before the backend is
        // cleared below, so no callback is left holding the raw java pointer by then.
        engine::testing::Harness h(onFolder(folder));
        DesktopJavaSide* java = installJava(folder);
        ChallengeRoad::Options o;
        o.print = [&r](const std::string& line) { r.lines.push_back(line); };
        // Without this call each frame the loopback opponents' answers would never be handed over.
        o.everyFrame = [java] { java->update(); };
        o.answersOnTheirWay = [java] { return java->social().waitingAnswers(); };
        ChallengeRoad road(o);
        r.summary = road.run();
        engine::Settings::shared().flush();
        // Copied while the harness that collected them still exists.
        r.alerts = h.alerts();
    }
    engine::Jni::setBackend(nullptr);
    return r;
}

// What a challenge file says, read here with its own reader.
struct Matches {
    // The zeros also stand for a file that could not be read.
    int won = 0, lost = 0, xp = 0, level = 0;
};

// The pointers belong to doc and are good only while it lives. Only direct children of the root
// are found, in file order; a document without a root gives an empty list.
std::vector<const tinyxml2::XMLElement*> elements(const tinyxml2::XMLDocument& doc, const char* name) {
    std::vector<const tinyxml2::XMLElement*> out;
    if (!doc.RootElement()) return out;
    for (const tinyxml2::XMLElement* e = doc.RootElement()->FirstChildElement(name); e; e = e->NextSiblingElement(name))
        out.push_back(e);
    return out;
}

Matches player(const std::string& folder) {
    tinyxml2::XMLDocument doc;
    Matches m;
    if (doc.LoadFile((folder + "UserPlayerInfo.xml").c_str()) != tinyxml2::XML_SUCCESS) return m;
    // If there were several entries the last would win; an attribute that is absent reads as 0.
    for (const tinyxml2::XMLElement* e : elements(doc, "OPP_INFO")) {
        m.won = e->IntAttribute("matwon");
        m.lost = e->IntAttribute("matlost");
        m.xp = e->IntAttribute("XP");
        m.level = e->IntAttribute("level");
    }
    return m;
}

// Every opponent's wins and losses against the player, summed.
int opponentsMatches(const std::string& folder) {
    tinyxml2::XMLDocument doc;
    // -1 and not 0, so that an unreadable file can't pass for one without matches.
    if (doc.LoadFile((folder + "PlayerInfo.xml").c_str()) != tinyxml2::XML_SUCCESS) return -1;
    int n = 0;
    for (const tinyxml2::XMLElement* e : elements(doc, "OPP_INFO"))
        n += e->IntAttribute("matwon") + e->IntAttribute("matlost");
    return n;
}

// The records of "test.xml" that answer the player's challenges and are not yet settled.
int unsettledAnswers(const std::string& folder) {
    tinyxml2::XMLDocument doc;
    // The test expects 0 here, so a missing file must give something else.
    if (doc.LoadFile((folder + "test.xml").c_str()) != tinyxml2::XML_SUCCESS) return -1;
    int n = 0;
    for (const tinyxml2::XMLElement* e : elements(doc, "GCM_INFO")) {
        // Attribute returns null when the attribute is absent, and a std::string must not be built
        // from null.
        const std::string type = e->Attribute("challengetype") ? e->Attribute("challengetype") : "";
        const std::string dirty = e->Attribute("isDirty") ? e->Attribute("isDirty") : "";
        // Type "2" is a friend's own challenge, not an answer. So type "1" without isDirty counts,
        // while type "2", or "1" with isDirty "true", does not.
        if (type != "2" && dirty != "true") ++n;
    }
    return n;
}

// rfind from position 0 tests for a prefix only. The " at" closes the name, so a longer scene name
// that begins the same way doesn't match.
bool saw(const Road& r, const std::string& scene) {
    return std::any_of(r.lines.begin(), r.lines.end(),
                       [&](const std::string& l) { return l.rfind("scene: " + scene + " at", 0) == 0; });
}

std::string transcript(const Road& r) {
    std::string all;
    for (const std::string& l : r.lines) all += l + "\n";
    return all;
}

TEST(ChallengeRoad, TwoRunsFromTheRealEntryAgreeWithTheChallengeFiles) {
    const std::string folder = newFolder();
    ASSERT_FALSE(folder.empty());

    const Road first = playRoad(folder);
    SCOPED_TRACE(transcript(first));
    ASSERT_TRUE(first.summary.finished) << first.summary.stopped;
    EXPECT_TRUE(first.alerts.empty());
    for (const char* scene :
         {"HomeScreen", "ChallengesInvite", "ChallengeDiffSelector", "GamePlay", "ChallengeHomeScreen", "StatsScreen"})
        EXPECT_TRUE(saw(first, scene)) << scene;
    const ChallengeRoad::Summary& a = first.summary;
    EXPECT_EQ(a.sent, 2) << "the first bot and one friend";
    EXPECT_EQ(a.answered, 1);
    EXPECT_EQ(a.settled, 2) << "both answers";
    const Matches m1 = player(folder);
    EXPECT_EQ(m1.won, a.won);
    EXPECT_EQ(m1.lost, a.lost);
    EXPECT_EQ(m1.xp, a.xp);
    EXPECT_EQ(m1.level, a.level);
    // Two settled answers and one answered challenge make three matches.
    EXPECT_EQ(a.won + a.lost, a.settled + a.answered);
    EXPECT_EQ(opponentsMatches(folder), a.won + a.lost) << "each match is the player's and an opponent's";
    EXPECT_EQ(unsettledAnswers(folder), 0);

    const Road second = playRoad(folder);
    // The first trace is still in scope, so a failure from here on prints both transcripts.
    SCOPED_TRACE(transcript(second));
    ASSERT_TRUE(second.summary.finished) << second.summary.stopped;
    EXPECT_FALSE(saw(second, "ChallengesInvite")) << "past the first-time screen";
    const ChallengeRoad::Summary& b = second.summary;
    EXPECT_EQ(b.sent, 2) << "a bot and a friend";
    EXPECT_EQ(b.answered, 1);
    EXPECT_EQ(b.settled, 2);
    // With the counts above: 3 matches from the first run, 2 settled and 1 answered now, so 6. An
    // old answer settled again would make it 7.
    EXPECT_EQ(b.won + b.lost, a.won + a.lost + b.settled + b.answered) << "nothing of the first run settles again";
    const Matches m2 = player(folder);
    EXPECT_EQ(m2.won, b.won);
    EXPECT_EQ(m2.lost, b.lost);
    EXPECT_EQ(m2.xp, b.xp);
    EXPECT_EQ(opponentsMatches(folder), b.won + b.lost);
    EXPECT_EQ(unsettledAnswers(folder), 0);
    removeFolder(folder);
}

}  // namespace
