// Placeholder pictures: the manifest's vocabulary is read (and refused where it is wrong), the
// painter draws what tells the pictures apart (each ball colour's own mark, captions inside their
// button, every icon its own shape, the states), and the fonts are copied under the game's names.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ArtManifest.h"
#include "Painter.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Wraps entry text in a complete manifest. The text is pasted between the array's brackets, so it
// may hold several objects separated by commas; the fonts argument must bring its own brackets,
// which lets a test pass something that is no array.
std::string withEntry(const std::string& entry, const std::string& fonts = "[]") {
    return R"({ "format": "art/1", "fonts": )" + fonts + R"(, "entries": [)" + entry + "] }";
}

// Parses three entries in one go: one with the basic fields only, one using the optional ones, and
// one with a pose.
TEST(PictureEntries, FirstShapesStillReadAndNewFieldsAreOptional) {
    art::Manifest m;
    std::string error;
    ASSERT_TRUE(art::Manifest::parse(
        withEntry(R"({"path": "a.png", "size": [4, 2], "shape": "box", "colour": [1, 2, 3], "label": "x"},
        {"path": "b.png", "size": [8, 8], "shape": "button", "icon": "play", "label": "Go", "ink": [9, 8, 7, 6],
         "accent": [5, 5, 5], "state": "pressed"},
        {"path": "c.png", "size": [8, 8], "shape": "figure", "pose": "coach"})"),
        m, error))
        << error;
    ASSERT_EQ(m.pictures.size(), 3u);
    const art::Picture &a = m.pictures[0], &b = m.pictures[1];
    // Three channels are enough: the missing alpha is read as 255. The four-channel ink of the
    // second entry keeps its own alpha, 6.
    EXPECT_EQ(a.colour, (art::Colour{1, 2, 3, 255}));
    EXPECT_EQ(a.state, "normal");
    // Colours that aren't given stay empty instead of getting a default here, so the painter can
    // tell "not given" from a real colour.
    EXPECT_FALSE(a.ink || a.accent);
    EXPECT_EQ(b.icon, "play");
    EXPECT_FALSE(b.colour) << "left to the shape";
    EXPECT_EQ(b.ink, (art::Colour{9, 8, 7, 6}));
    EXPECT_EQ(b.accent, (art::Colour{5, 5, 5, 255}));
    EXPECT_EQ(b.state, "pressed");
    EXPECT_EQ(m.pictures[2].pose, "coach");
}

// Each case has one mistake and the exact message it must give. The message starts with the path
// to the wrong key, down to the frame inside a sheet, as in entries[0].frames[0].icon. Whole
// strings are compared, so a new shape, a new pose or a reworded message needs its row here
// changed too.
TEST(PictureEntries, MalformedOnesAreRefusedAtTheKeyThatIsWrong) {
    struct Case {
        const char* entry;
        const char* error;
    } cases[] = {
        {R"({"path": "a.png", "size": [8, 8], "shape": "hexagon"})",
         "entries[0].shape: expected one of \"circle\", \"rect\", \"rounded\", \"box\", \"ball\", \"shine\", \"seam\", "
         "\"icon\", \"button\", \"round-button\", \"panel\", \"plate\", \"bar\", \"track\", \"thumb\", \"gradient\", "
         "\"glow\", \"ground\", \"stand\", \"figure\", \"portrait\""},
        {R"({"path": "a.png", "size": [8, 8], "shape": "icon"})", "entries[0]: \"icon\" missing"},
        {R"({"path": "a.png", "size": [8, 8], "shape": "icon", "icon": "wand"})",
         "entries[0].icon: \"wand\" is not an icon (Manifest::iconNames)"},
        {R"({"path": "a.png", "size": [8, 8], "shape": "rect", "icon": "star"})",
         "entries[0].icon: not drawn on a \"rect\""},
        {R"({"path": "a.png", "size": [8, 8], "shape": "ball", "accent": [1, 1, 1]})",
         "entries[0].accent: not drawn on a \"ball\""},
        {R"({"path": "a.png", "size": [8, 8], "shape": "figure"})", "entries[0]: \"pose\" missing"},
        {R"({"path": "a.png", "size": [8, 8], "shape": "figure", "pose": "umpire"})",
         "entries[0].pose: \"umpire\" is not one of \"batsman\", \"bowler\", \"coach\""},
        {R"({"path": "a.png", "size": [8, 8], "shape": "ball", "pose": "bowler"})",
         "entries[0].pose: not drawn on a \"ball\""},
        {R"({"path": "a.png", "size": [8, 8], "shape": "button", "state": "hover"})",
         "entries[0].state: \"hover\" is not one of \"normal\", \"pressed\", \"disabled\""},
        {R"({"path": "a.png", "size": [8, 8], "shape": "button", "ink": [1, 2]})",
         "entries[0].ink: expected [r, g, b, a?]"},
        {R"({"path": "a.png", "size": [8, 8], "shape": "panel", "accent": [1, 2, 300]})",
         "entries[0].accent: channels are 0..255"},
        {R"({"path": "a.png", "size": [8, 8], "shape": "button", "caption": "Go"})", "entries[0].caption: unknown key"},
        {R"({"kind": "sheet", "path": "s.plist", "frames": [{"name": "f.png", "size": [8, 8], "shape": "plate", "icon": 3}]})",
         "entries[0].frames[0].icon: expected a text"},
    };
    for (const Case& c : cases) {
        // A new manifest and error for each case, so nothing left by an earlier one can make a
        // later one pass.
        art::Manifest m;
        std::string error;
        EXPECT_FALSE(art::Manifest::parse(withEntry(c.entry), m, error)) << c.entry;
        EXPECT_EQ(error, c.error) << c.entry;
    }
}

TEST(ArtFolder, ReadsTheManifestThenEveryOtherFileAndRefusesAPathListedInTwo) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder. Ids are
    // reused, so whatever an earlier run left there is removed first.
    const fs::path dir = fs::temp_directory_path() / ("artgen-folder-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // readFolder opens the file. Writing a name again replaces its content.
    auto write = [&](const char* name, const std::string& text) { std::ofstream(dir / name) << text; };
    // By name, b-hud.json and c-map.json would come before manifest.json. Finding a.png first
    // below therefore shows that the manifest is read ahead of the others and not in alphabetical
    // order.
    write("manifest.json", withEntry(R"({"path": "a.png", "size": [4, 4], "shape": "rect"})"));
    write("b-hud.json", withEntry(R"({"path": "b.png", "size": [4, 4], "shape": "rect"})"));
    write(
        "c-map.json",
        withEntry(
            R"({"kind": "sheet", "path": "s.plist", "frames": [{"name": "f.png", "size": [8, 8], "shape": "rect"}]})"));
    // This text is no JSON and would fail to parse, so the successful read shows that the file is
    // passed over.
    write("notes.txt", "not a manifest");
    art::Manifest m;
    std::string error;
    ASSERT_TRUE(art::Manifest::readFolder(dir.string(), m, error)) << error;
    ASSERT_EQ(m.pictures.size(), 2u);
    EXPECT_EQ(m.pictures[0].path, "a.png");
    EXPECT_EQ(m.pictures[1].path, "b.png");
    EXPECT_EQ(m.sheets.size(), 1u);

    // Repeats the b.png of b-hud.json. The error names the file read later, the one where the
    // repeat is met.
    write("d-store.json", withEntry(R"({"path": "b.png", "size": [4, 4], "shape": "rect"})"));
    EXPECT_FALSE(art::Manifest::readFolder(dir.string(), m, error));
    EXPECT_EQ(error, "d-store.json: \"b.png\" is listed in another file too");
    write("d-store.json", withEntry(R"({"path": "d.png", "size": [4, 4], "shape": "hexagon"})"));
    EXPECT_FALSE(art::Manifest::readFolder(dir.string(), m, error));
    // rfind with position 0 tests whether the message starts with this text. An error inside a
    // file gets the file's name in front; the list of shapes that follows is compared in full in
    // the test above.
    EXPECT_EQ(error.rfind("d-store.json: entries[0].shape: ", 0), 0u) << error;
    fs::remove_all(dir);
}

// Covers the forms a font entry may take, the output list that follows from them, the refusals,
// and names shared with pictures.
TEST(FontEntries, AreNamesOrFacesListedOnceAndComeWithALicenceInTheirFolder) {
    const std::string entry = R"({"path": "a.png", "size": [1, 1], "shape": "rect"})";
    art::Manifest m;
    std::string error;
    // Three forms: a bare name, an object with a face, and an object without one. The last two
    // share the folder UI, which matters for the licence below.
    ASSERT_TRUE(art::Manifest::parse(
        withEntry(entry, R"(["Arail", {"name": "UI/Title Font.ttf", "face": "bold"}, {"name": "UI/b.ttf"}])"), m,
        error))
        << error;
    ASSERT_EQ(m.fonts.size(), 3u);
    EXPECT_FALSE(m.fonts[0].bold);
    EXPECT_TRUE(m.fonts[1].bold);
    // Pictures come first, then the fonts in their order, with a licence after the first font of
    // each folder. UI/b.ttf adds none, since UI already has one.
    EXPECT_EQ(m.outputs(), (std::vector<std::string>{"a.png", "Arail", art::kFontLicence, "UI/Title Font.ttf",
                                                     std::string("UI/") + art::kFontLicence, "UI/b.ttf"}));
    struct Case {
        const char* fonts;
        const char* error;
    } cases[] = {
        {R"("Arail")", "fonts: expected an array"},
        {R"([3])", "fonts[0]: expected a font name or {\"name\", \"face\"}"},
        {R"([{"face": "bold"}])", "fonts[0]: \"name\" missing"},
        {R"([{"name": "a.ttf", "face": "italic"}])", "fonts[0].face: \"italic\" is not one of \"regular\", \"bold\""},
        {R"([{"name": "a.ttf", "size": 3}])", "fonts[0].size: unknown key"},
        {R"(["../a.ttf"])", "fonts[0]: expected a relative path"},
        {R"(["UI/DejaVu-LICENSE.txt"])", "fonts[0]: \"DejaVu-LICENSE.txt\" is the fonts' licence"},
        {R"(["a.ttf", {"name": "a.ttf", "face": "bold"}])", "fonts[1]: \"a.ttf\" is listed twice"},
    };
    for (const Case& c : cases) {
        // The picture entry is valid in each case, so the fonts list alone can be the cause of the
        // refusal.
        EXPECT_FALSE(art::Manifest::parse(withEntry(entry, c.fonts), m, error)) << c.fonts;
        EXPECT_EQ(error, c.error) << c.fonts;
    }
    // A picture may not take a font's name.
    EXPECT_FALSE(art::Manifest::parse(
        withEntry(R"({"path": "a.png", "size": [1, 1], "shape": "rect"})", R"(["a.png"])"), m, error));
    // The entry is the one reported, not the font: the name already counts as taken by the font.
    EXPECT_EQ(error, "entries[0].path: \"a.png\" is listed twice");
}

// ---- the painter

art::Manifest shipped() {
    art::Manifest m;
    std::string error;
    // An ASSERT can't be used in a function that returns a value, so a failed read marks the test
    // as failed and the caller goes on with whatever was read.
    EXPECT_TRUE(art::Manifest::readFolder(ART_FOLDER, m, error)) << error;
    return m;
}

// The reference points into m, so the manifest must outlive it. Callers keep the result of
// shipped() in a local for that reason; passing shipped() directly would leave the reference
// dangling.
const art::Picture& find(const art::Manifest& m, const std::string& path) {
    for (const art::Picture& p : m.pictures)
        if (p.path == path) return p;
    // Gives a reference that stays valid after the failure is recorded. ADD_FAILURE doesn't stop
    // the test, so the caller carries on with this default picture.
    static const art::Picture none;
    ADD_FAILURE() << path << " is not in the manifest";
    return none;
}

// Made on the first call and then shared by the painter tests, so the two faces are set up once.
art::Lettering& lettering() {
    static art::Lettering l(std::string(ARTGEN_FONT_DIR) + "/DejaVuSans.ttf",
                            std::string(ARTGEN_FONT_DIR) + "/DejaVuSans-Bold.ttf");
    return l;
}

// Sets only the path, shape and size; tests add just what they want to compare. The picture
// doesn't pass through the manifest's parser, so none of its checks apply here.
art::Picture picture(const char* shape, int w, int h) {
    art::Picture p;
    p.path = "t.png";
    p.shape = shape;
    p.width = w;
    p.height = h;
    return p;
}

// Channels from 0 to 255, held as int so that a difference can be negative and sums over a canvas
// don't wrap.
struct Pixel {
    int r, g, b, a;
};

// Scales the canvas's channels by 255 and rounds to the nearest step: 0.5 gives 127.5 and so 128.
// Cutting off instead would put values one step low.
Pixel at(const art::Canvas& c, int x, int y) {
    const art::Rgba v = c.at(x, y);
    return {int(std::lround(v.r * 255)), int(std::lround(v.g * 255)), int(std::lround(v.b * 255)),
            int(std::lround(v.a * 255))};
}

// True when at least one channel, alpha included, is further apart than by. With by at 3, 100 and
// 103 still match and 104 doesn't.
bool differs(Pixel p, Pixel q, int by) {
    return std::abs(p.r - q.r) > by || std::abs(p.g - q.g) > by || std::abs(p.b - q.b) > by || std::abs(p.a - q.a) > by;
}

// The pixels where two pictures of one size differ.
std::vector<bool> difference(const art::Canvas& a, const art::Canvas& b, int by = 40) {
    // Filled row by row, so pixel x, y is at index y * width + x; the title test below turns an
    // index back into a row. Both canvases are read at a's coordinates, so b must be the same
    // size.
    std::vector<bool> d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) d.push_back(differs(at(a, x, y), at(b, x, y), by));
    return d;
}

// The share of the pixels set in either mask that are set in only one.
double apart(const std::vector<bool>& a, const std::vector<bool>& b) {
    // Gives 0 for equal masks and 1 for masks with no pixel in common. Two masks of 10 pixels
    // sharing 5 have 15 in either and 10 in only one, so about 0.67. Two empty masks give 0 and
    // count as alike. The masks must be equally long.
    int either = 0, one = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        either += a[i] || b[i];
        one += a[i] != b[i];
    }
    return either ? double(one) / either : 0;
}

// Checks each ball twice: put together from its three shipped layers for the colour, then
// recoloured grey for the mark. The seven marks are compared with each other at the end.
TEST(PaintedBalls, EachColourCarriesAMarkOfItsOwnAndKeepsItsColourInTheMiddle) {
    const art::Manifest m = shipped();
    std::vector<std::vector<bool>> marks;
    for (int n = 1; n <= 7; ++n) {
        const std::string name = "Ball" + std::to_string(n);
        // A copy, because its colour and ink are changed further down.
        art::Picture base = find(m, name + "_Base.png");
        ASSERT_TRUE(base.colour) << name;
        // The middle of the whole ball (base, pattern and light over it) is the ball's colour.
        art::Canvas ball = art::paintCanvas(base, lettering());
        // The pattern goes on before the light, both at 0,0, since the layers are drawn to lie
        // exactly on the base.
        ball.over(art::paintCanvas(find(m, name + "_Pattern.png"), lettering()), 0, 0);
        ball.over(art::paintCanvas(find(m, name + "_Light.png"), lettering()), 0, 0);
        const Pixel middle = at(ball, base.width / 2, base.height / 2);
        // Refers into base.colour, which turns grey a few lines down, so the check of the middle
        // has to come before that.
        const art::Colour& c = *base.colour;
        EXPECT_FALSE(differs(middle, {c[0], c[1], c[2], 255}, 3))
            << name << ": " << middle.r << "," << middle.g << "," << middle.b;
        // Its mark, found on a grey ball against the same ball bare, so colour plays no part.
        base.colour = art::Colour{128, 128, 128, 255};
        // Without this, the ink from the manifest could make two marks differ by colour alone.
        base.ink.reset();
        art::Picture bare = base;
        // The bare ball differs from base only in having no icon, so the difference between the
        // two is the mark.
        bare.icon.clear();
        marks.push_back(difference(art::paintCanvas(base, lettering()), art::paintCanvas(bare, lettering())));
        // The mark must cover more than a twentieth of the picture: over 500 pixels on a 100 by
        // 100 ball.
        EXPECT_GT(std::count(marks.back().begin(), marks.back().end(), true), base.width * base.height / 20) << name;
    }
    // Compares each pair once, 21 pairs for seven balls. More than 40% of the pixels in either
    // mark must belong to just one. The masks are compared index by index, so the balls' pictures
    // must share one size.
    for (size_t i = 0; i < marks.size(); ++i)
        for (size_t j = i + 1; j < marks.size(); ++j)
            EXPECT_GT(apart(marks[i], marks[j]), 0.4) << "Ball" << i + 1 << " and Ball" << j + 1 << " look alike";
}

TEST(PaintedIcons, EveryNameDrawsAShapeOfItsOwn) {
    std::vector<std::vector<bool>> shapes;
    // The names come from the manifest's own list, so an icon added there is tested without a
    // change here.
    const auto& names = art::Manifest::iconNames();
    for (const std::string& name : names) {
        art::Picture p = picture("icon", 48, 48);
        p.icon = name;
        p.ink = art::Colour{255, 255, 255, 255};  // one colour: only the outline tells them apart
        const art::Canvas c = art::paintCanvas(p, lettering());
        std::vector<bool> covered;
        // A pixel counts when it is both mostly opaque and bright in red. The ink is white, so
        // dark pixels are left out even where they are opaque.
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x) covered.push_back(at(c, x, y).a > 128 && at(c, x, y).r > 128);
        // 2304 / 30 is 76 in whole numbers, so an icon needs at least 77 counted pixels.
        EXPECT_GT(std::count(covered.begin(), covered.end(), true), 48 * 48 / 30) << name << " draws next to nothing";
        shapes.push_back(covered);
    }
    // Each pair must differ in more than 8% of the pixels either one covers: with 300 covered
    // pixels, more than 24.
    for (size_t i = 0; i < shapes.size(); ++i)
        for (size_t j = i + 1; j < shapes.size(); ++j)
            EXPECT_GT(apart(shapes[i], shapes[j]), 0.08) << names[i] << " and " << names[j] << " look alike";
}

TEST(PaintedButtons, CaptionAndIconLieOnTheFaceAndTheStatesShow) {
    // The second button is a copy with a label and an icon added, so every difference between the
    // two canvases comes from those.
    art::Picture plain = picture("button", 200, 70);
    art::Picture captioned = plain;
    captioned.label = "Play";
    captioned.icon = "play";
    const art::Canvas bare = art::paintCanvas(plain, lettering()), with = art::paintCanvas(captioned, lettering());
    // The face spans the width, above the darker base that gives it its depth.
    int inside = 0, outside = 0, leftHalf = 0;
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 200; ++x) {
            if (!differs(at(bare, x, y), at(with, x, y), 60)) continue;
            // On the 200 by 70 button this allows x from 5 to 195 and y from 4 to 63. The last six
            // rows belong to the base, and a caption reaching into them counts as outside.
            const bool onFace = x > 4 && x < 196 && y > 3 && y < 64;
            (onFace ? inside : outside) += 1;
            // The button's centre is at x 100, so changes left of 70 show something drawn well
            // before the middle.
            leftHalf += x < 70;
        }
    EXPECT_GT(inside, 400) << "no caption drawn";
    EXPECT_EQ(outside, 0);
    EXPECT_GT(leftHalf, 100) << "the icon sits left of the caption";

    // Returns sums, not averages, which is enough because the canvases compared have the same
    // size. The first is a weighted brightness, the second the gap between the strongest and
    // weakest channel, 0 for grey. A pixel of 200, 100, 50 adds 125 and 150. Alpha isn't counted.
    const auto meanOf = [](const art::Canvas& c) {
        double lum = 0, spread = 0;
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x) {
                const Pixel p = at(c, x, y);
                lum += 0.3 * p.r + 0.6 * p.g + 0.1 * p.b;
                spread += std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b});
            }
        return std::make_pair(lum, spread);
    };
    // Both copy the captioned button, so the state is the only thing that differs from it.
    art::Picture pressed = captioned, disabled = captioned;
    pressed.state = "pressed";
    disabled.state = "disabled";
    // Pressed must be at least about 5% darker in total, and disabled must keep less than a fifth
    // of the colour.
    EXPECT_LT(meanOf(art::paintCanvas(pressed, lettering())).first, meanOf(with).first * 0.95);
    EXPECT_LT(meanOf(art::paintCanvas(disabled, lettering())).second, meanOf(with).second * 0.2) << "greyed";
}

TEST(PaintedScenery, TheGroundIsGrassAroundAPitchAndAPanelTitleSitsOnItsTop) {
    art::Picture ground = picture("ground", 160, 240);
    const art::Canvas g = art::paintCanvas(ground, lettering());
    // One point near the top left corner, and the exact centre of the 160 by 240 picture.
    const Pixel corner = at(g, 20, 20), middle = at(g, 80, 120);
    EXPECT_TRUE(corner.g > corner.r + 30 && corner.g > corner.b + 30) << "grass";
    EXPECT_TRUE(middle.r > middle.b + 40 && middle.r > 150) << "the pitch";

    art::Picture plain = picture("panel", 200, 240);
    art::Picture titled = plain;
    titled.label = "Paused";
    // The two panels differ only in the label, so the set pixels are those the title changed.
    const std::vector<bool> title =
        difference(art::paintCanvas(plain, lettering()), art::paintCanvas(titled, lettering()));
    for (size_t i = 0; i < title.size(); ++i)
        if (title[i]) {
            // Dividing the index by the width, 200, gives the row, which must be below 48. Index
            // 9599 is in row 47 and passes; 9600 is in row 48 and fails.
            ASSERT_LT(int(i) / 200, 240 / 5) << "the title is on the ribbon at the top";
        }
}

TEST(PaintedScenery, TheFourBotPicturesAreFramedPlayersThatLookApart) {
    const art::Manifest m = shipped();
    std::vector<art::Canvas> bots;
    for (int i = 0; i < 4; ++i)
        bots.push_back(art::paintCanvas(find(m, "Bots/" + std::to_string(i) + ".png"), lettering()));
    for (size_t i = 0; i < bots.size(); ++i) {
        // Adds the picture's number to every failure reported in this round of the loop.
        SCOPED_TRACE(i);
        const art::Canvas& c = bots[i];
        const int w = c.width(), h = c.height();
        EXPECT_EQ(at(c, 0, 0).a, 0) << "rounded corner";
        // Inside the frame every pixel is painted: a picture, not a cut-out.
        for (int y = h / 8; y < h - h / 8; y += 3)
            for (int x = w / 8; x < w - w / 8; x += 3) ASSERT_EQ(at(c, x, y).a, 255) << x << "," << y;
        // The player's whites across the middle, the outfield's green along the bottom edge.
        int whites = 0;
        for (int y = h / 2; y < h * 3 / 4; ++y)
            for (int x = w / 4; x < w * 3 / 4; ++x) {
                const Pixel p = at(c, x, y);
                // Blue may be a little lower than red and green, so a slightly warm white still
                // counts.
                whites += p.r > 225 && p.g > 225 && p.b > 215;
            }
        // The area searched is half the width by a quarter of the height, w * h / 8, and a third
        // of that is w * h / 24. At 240 by 240 that means more than 2400 of 7200 pixels.
        EXPECT_GT(whites, w * h / 24) << "a third of the middle";
        // A point just inside the lower left of the frame: 26, 216 in a 240 by 240 picture.
        const Pixel grass = at(c, w / 10 + 2, h - h / 10);
        EXPECT_TRUE(grass.g > grass.r + 30 && grass.g > grass.b + 30);
        // Only earlier pictures are looked at, so each pair is compared once. More than a fifth of
        // all pixels must differ.
        for (size_t j = 0; j < i; ++j) {
            const std::vector<bool> d = difference(c, bots[j]);
            EXPECT_GT(std::count(d.begin(), d.end(), true), int(d.size()) / 5) << "like " << j;
        }
    }
}

// ---- the files the build generated

Bytes bytesOf(const std::string& file) {
    // A file that can't be opened gives an empty result and no error, so callers have to check for
    // that where it matters.
    std::ifstream in(file, std::ios::binary);
    return Bytes{std::istreambuf_iterator<char>(in), {}};
}

// Reads the resources folder the build filled, so artgen must have run before this test.
TEST(GeneratedFonts, EachNameTheGameOpensIsDejaVuWithItsLicenceBeside) {
    const art::Manifest m = shipped();
    ASSERT_TRUE(m.isFont("GameUI/Dimbo Regular.ttf"));
    ASSERT_TRUE(m.isFont("Arail"));
    const Bytes regular = bytesOf(std::string(ARTGEN_FONT_DIR) + "/DejaVuSans.ttf"),
                bold = bytesOf(std::string(ARTGEN_FONT_DIR) + "/DejaVuSans-Bold.ttf");
    // If the source font were missing, a missing copy would compare equal to it as two empty
    // files. This stops the test before that can happen.
    ASSERT_FALSE(regular.empty());
    // SDL_ttf counts its inits, so the TTF_Quit at the end takes back just this one.
    ASSERT_EQ(TTF_Init(), 0);
    for (const art::Font& f : m.fonts) {
        const std::string file = std::string(TOLVARO_BUILD_RESOURCES) + "/" + f.name;
        // Compares whole files byte by byte, which also catches a bold font copied from the
        // regular face.
        EXPECT_EQ(bytesOf(file), f.bold ? bold : regular) << f.name;
        TTF_Font* opened = TTF_OpenFont(file.c_str(), 20);
        EXPECT_NE(opened, nullptr) << f.name;
        if (opened) TTF_CloseFont(opened);
        // Keeps the folder with its slash: UI/b.ttf gives UI/, while a name without a slash, such
        // as Arail, looks for the licence at the top of the resources.
        const size_t slash = f.name.rfind('/');
        const std::string licence = std::string(TOLVARO_BUILD_RESOURCES) + "/" +
                                    (slash == std::string::npos ? "" : f.name.substr(0, slash + 1)) + art::kFontLicence;
        const Bytes text = bytesOf(licence);
        // A missing licence reads as empty text, so it fails here as well.
        EXPECT_NE(std::string(text.begin(), text.end()).find("Bitstream Vera"), std::string::npos) << licence;
    }
    TTF_Quit();
}

}  // namespace
