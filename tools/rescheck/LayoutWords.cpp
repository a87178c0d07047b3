/*
 * Checks the words and the case of labels, in the texts of a shown tree and in the captions of the
 * art manifests. A text is cut into runs of letters, and each run is compared in small letters
 * with the glossary and the game's name. For a tree, a second pass finds the labels by the numbers
 * beside them. A picture's caption is judged there for its case, while its words are judged from
 * the manifest.
 */
#include "LayoutWords.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "Checker.h"

namespace words {
namespace {

// isalpha is undefined for a negative char, hence the cast.
bool letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// The space added at the end closes the last word. Digits and marks part words too: "x3 Lives!"
// gives "x" and "Lives".
std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> out;
    std::string w;
    for (char c : text + " ") {
        if (letter(c)) {
            w += c;
        } else if (!w.empty()) {
            out.push_back(w);
            w.clear();
        }
    }
    return out;
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

}  // namespace

std::string quoted(const std::string& text) {
    std::string t = text;
    std::replace(t.begin(), t.end(), '\n', ' ');
    // A text of 24 is kept whole; one of 25 becomes 22 and two dots.
    if (t.size() > 24) t = t.substr(0, 22) + "..";
    return "\"" + t + "\"";
}

// Whole words are compared, so singular and plural need a row each.
const std::vector<Swap>& glossary() {
    // The lives are tickets wherever a player reads about them.
    static const std::vector<Swap> table = {{"lives", "tickets"}, {"life", "ticket"}, {"lifes", "tickets"}};
    return table;
}

// A word used twice is told twice, spelt as in the text. A longer word that contains the game's
// name is no fault.
std::vector<std::string> faultsOf(const std::string& text) {
    std::vector<std::string> out;
    for (const std::string& w : wordsOf(text)) {
        const std::string l = lower(w);
        for (const Swap& s : glossary())
            if (l == s.unused) out.push_back("says \"" + w + "\" where the game says \"" + s.used + "\"");
        if (l == lower(kGameName) && w != kGameName)
            out.push_back("writes the game's name as \"" + w + "\", not \"" + kGameName + "\"");
    }
    return out;
}

// Asks for two letters where isNumber allows one, so no text is both: "Level 3" is a label, "x3" a
// number.
bool isLabel(const std::string& text) {
    if (text.find('\n') != std::string::npos) return false;
    const std::vector<std::string> w = wordsOf(text);
    const size_t letters = std::count_if(text.begin(), text.end(), letter);
    return !w.empty() && w.size() <= 3 && letters >= 2;
}

bool isNumber(const std::string& text) {
    const size_t letters = std::count_if(text.begin(), text.end(), letter);
    return letters <= 1 && std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// For a label at y 100 and a number at y 70, both 20 high, h is 20 and gap is 100 - 90 = 10. That
// lies between -10 and 40, so the number counts as below if the two share some width.
bool names(const engine::Rect& label, const engine::Rect& number) {
    const float h = std::min(label.size.height, number.size.height);
    const float labelRight = label.origin.x + label.size.width, numberRight = number.origin.x + number.size.width;
    const float crossX = std::min(labelRight, numberRight) - std::max(label.origin.x, number.origin.x);
    // Below: across the label's width, its top within two lines of the label's bottom (y runs up;
    // a plate under the number may stand between).
    const float gap = label.origin.y - (number.origin.y + number.size.height);
    if (crossX > 0 && gap >= -h / 2 && gap <= 2 * h) return true;
    // Right of it: the middles at one height, at most two lines apart.
    const float middles = (label.origin.y + label.size.height / 2) - (number.origin.y + number.size.height / 2);
    const float side = number.origin.x - labelRight;
    return std::fabs(middles) <= h / 2 && side >= -2 && side <= 2 * h;
}

// Digits and marks are ignored and one small letter is enough for false, so "Level" counts as
// small.
bool inCapitals(const std::string& text) {
    return std::none_of(text.begin(), text.end(), [](char c) { return std::islower(static_cast<unsigned char>(c)); });
}

std::vector<std::string> problemsOf(const std::vector<ShownItem>& items, const ShownPictures& pictures) {
    std::vector<std::string> out;
    struct Cases {
        std::string capitals, small;  // the first label of each case, quoted
    };
    std::map<std::string, Cases> byLayout;
    // The map sorts by name; this keeps the report in the order of the items.
    std::vector<std::string> order;  // layouts as met
    for (const ShownItem& i : items)
        if (i.kind == ShownItem::Text)
            for (const std::string& f : faultsOf(i.text))
                out.push_back(i.layout + ": text " + quoted(i.text) + " " + f);
    for (const ShownItem& i : items) {
        const std::string label = i.kind == ShownItem::Text      ? i.text
                                  : i.kind == ShownItem::Picture ? captionOf(pictures, i.picture)
                                                                 : std::string();
        if (label.empty() || !isLabel(label)) continue;
        const bool labelsANumber = std::any_of(items.begin(), items.end(), [&](const ShownItem& n) {
            return n.kind == ShownItem::Text && n.layout == i.layout && isNumber(n.text) && names(i.box, n.box);
        });
        if (!labelsANumber) continue;
        // Asked before the [] below, which adds the entry.
        if (!byLayout.count(i.layout)) order.push_back(i.layout);
        Cases& c = byLayout[i.layout];
        std::string& first = inCapitals(label) ? c.capitals : c.small;
        // A quoted label holds at least its quotes, so empty means none met yet.
        if (first.empty()) first = quoted(label);
    }
    for (const std::string& layout : order) {
        const Cases& c = byLayout[layout];
        if (!c.capitals.empty() && !c.small.empty())
            out.push_back(layout + ": labels " + c.capitals + " and " + c.small + " mix capitals and small letters");
    }
    return out;
}

}  // namespace words

// The captions of the art manifest, each at its entry of its file.
void Checker::checkCaptionWords() {
    for (const std::string& name : art::Manifest::folderFiles(root_ + "/art")) {
        art::Manifest m;
        std::string error;
        if (!art::Manifest::read(root_ + "/art/" + name, m, error)) continue;  // reported with the manifest
        // These point into m, which must stay unchanged until the loop below is done.
        std::vector<const art::Picture*> all;
        for (const art::Picture& p : m.pictures) all.push_back(&p);
        for (const art::Sheet& s : m.sheets)
            for (const art::Picture& f : s.frames) all.push_back(&f);
        for (const art::Picture* p : all)
            for (const std::string& f : words::faultsOf(p->label))
                problem("art/" + name, p->path, "caption " + words::quoted(p->label) + " " + f);
    }
}
