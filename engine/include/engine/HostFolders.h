#pragma once
// The folders the app lives in, as the engine's Java helper ("engine/host/HostHelper") answers
// them: on the phone the activity's files folder (where every stored file is kept) and the
// folders the app's own files are read from. The app's start asks once, at the first surface,
// before anything reads a stored file.
#include <string>
#include <vector>

namespace engine {

class HostFolders {
public:
    static constexpr const char* kHelperClass = "engine/host/HostHelper";
    static constexpr const char* kSettingsFileName = "settings.xml";

    // Asks the helper and puts its answers in place: the writable folder in Files, the stored
    // settings file in it (read now), and the resource folders ahead of any a host gave. An
    // answer that is missing or unusable (empty, not absolute, too long, not an existing folder)
    // leaves what the host set; an unusable one is logged. True when a writable folder is set
    // afterwards, whoever set it.
    static bool adopt();

    // The helper's answers, checked as adopt() checks them; empty when there is none to use.
    static std::string writableFolder();
    static std::vector<std::string> resourceFolders();

    HostFolders() = delete;
};

}  // namespace engine
