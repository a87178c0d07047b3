#pragma once
// The resource checker: reads every file with the engine's own readers and collects problems.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ArtManifest.h"

namespace engine {
struct NodeSpec;
class Dict;
}  // namespace engine

class Checker {
public:
    explicit Checker(std::string root);
    // With the folder the build writes the placeholder art into, the layouts are also checked
    // for what a player sees (LayoutRules), each as the game shows it in a 640 x 960 window.
    void checkLooks(std::string generated) { generatedRoot_ = std::move(generated); }
    std::vector<std::string> run();
    size_t fileCount() const { return files_.size(); }

private:
    void problem(const std::string& file, const std::string& where, const std::string& what);
    bool readBytes(const std::string& file, std::vector<uint8_t>& out);
    void collectSheet(const std::string& file);
    void checkFile(const std::string& file);
    void checkLayout(const std::string& file);
    void checkNode(const std::string& file, const engine::NodeSpec& n);
    void checkLooksOfLayouts();
    void checkCaptionWords();  // the captions of the art manifest keep the game's wording (LayoutWords.h)
    void checkClip(const std::string& file);
    void checkPlist(const std::string& file);
    void checkSheet(const std::string& file, const engine::Dict* d);
    void checkParticles(const std::string& file, const engine::Dict* d);
    void checkPicture(const std::string& file);
    void checkManifest(const std::string& file);
    void checkChallengeData();
    void checkLevelXp(const std::string& file, const engine::Dict* d);
    void checkBotNames(const std::string& file, const engine::Dict* d);
    const engine::Dict* readGameDict(const std::string& file);
    void needFile(const std::string& file, const std::string& where, const std::string& name, const char* kind);
    void needFrame(const std::string& file, const std::string& where, const std::string& name,
                   const std::vector<std::string>& sheets);
    bool fileKnown(const std::string& name) const;
    bool frameKnown(const std::string& name, const std::vector<std::string>& sheets) const;

    std::string root_, generatedRoot_;
    std::vector<std::string> files_;  // relative to the root, sorted
    std::set<std::string> fileSet_, generated_;
    std::map<std::string, std::set<std::string>> sheetFrames_;  // sheet plist -> frame names
    art::Manifest manifest_;
    std::vector<std::string> problems_;
    std::string lastLog_;
};
