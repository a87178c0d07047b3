#pragma once
// The bridge's process-wide state as tests see it: the notifications it may post and a reset of
// Ostrel's and LeanPlumVariable's statics to their start values, a recorder of the posts and a
// scratch writable folder.
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Counted.h"
#include "engine/Files.h"
#include "engine/Notifications.h"
#include "engine/Settings.h"
#include "platform/LeanPlumVariable.h"
#include "platform/Ostrel.h"

namespace bridge_test {

constexpr const char* kActivity = "com/qor/games/tolvaro/Tolvaro";

// Every notification the bridge may post.
inline const std::vector<std::string>& bridgeNotifications() {
    static const std::vector<std::string> names = {"buyDone",
                                                   "New_Message",
                                                   "USER_DATA_JSON",
                                                   "FBUSERDATA_JSON",
                                                   "GPUSERDATA_JSON",
                                                   "FBALLFRIENDS_DATA_JSON",
                                                   "FBINAPPFRIENDS_DATA_JSON",
                                                   "FBPICKERALLFRIENDS_DATA_JSON",
                                                   "FB_REQUEST_DATA_GOT",
                                                   "LIFE_UPDATED",
                                                   "ERROR_RESPONSE",
                                                   "GAME_USER_DATA",
                                                   "CANONICAL_IDS",
                                                   "GPINAPPFRIENDS_DATA_JSON",
                                                   "GPALLFRIENDS_DATA_JSON"};
    return names;
}

inline void resetOstrel() {
    for (std::string* s :
         {&Ostrel::qorUserJson, &Ostrel::qorid, &Ostrel::fbUserJson, &Ostrel::fbid, &Ostrel::gpUserJson,
          &Ostrel::newMessgae, &Ostrel::externalPath, &Ostrel::pickerAllFbFriendsJson, &Ostrel::inAppFbFriendsJson,
          &Ostrel::allFbFriendsJson, &Ostrel::inAppGpFriendsJson, &Ostrel::allGpFriendsJson, &Ostrel::errorResponseJson,
          &Ostrel::userDataResponse, &Ostrel::canonicalIds})
        s->clear();
    Ostrel::inAppFbFriends.clear();
    Ostrel::inviteFbFriends.clear();
    Ostrel::inAppGpFriends.clear();
    Ostrel::allGpFriends.clear();
    Ostrel::m_fbGiftUser.clear();
    Ostrel::m_fbTicketUser.clear();
    Ostrel::m_selectedFromFriendPicker.clear();
    LeanPlumVariable::lifes = 6;
    LeanPlumVariable::timeDiff = 1;
}

// Records, in order, every bridge notification posted while it lives.
class PostRecorder {
public:
    PostRecorder() : observer_(new Observer) {
        for (const std::string& name : bridgeNotifications())
            engine::Notifications::shared().observe(observer_, name,
                                                    [this, name](engine::Counted*) { posted.push_back(name); });
    }
    ~PostRecorder() {
        engine::Notifications::shared().forgetAll(observer_);
        observer_->release();
    }
    PostRecorder(const PostRecorder&) = delete;
    PostRecorder& operator=(const PostRecorder&) = delete;
    std::vector<std::string> posted;

private:
    struct Observer : engine::Counted {};
    Observer* observer_;
};

// A fresh folder while it lives: the writable folder of the engine and the stored settings file
// in it, so that whatever the flows write lands there.
class ScratchFolder {
public:
    ScratchFolder() {
        char tmpl[] = "/tmp/bridge_test_XXXXXX";
        const char* made = ::mkdtemp(tmpl);
        folder_ = std::string(made ? made : "/tmp") + "/";
        previous_ = engine::Files::shared().writableFolder();
        engine::Files::shared().setWritableFolder(folder_);
        engine::Settings::shared().setFile(folder_ + "settings.xml");
    }
    ~ScratchFolder() {
        engine::Settings::shared().setFile("");
        engine::Files::shared().setWritableFolder(previous_);
        const std::string cmd = "rm -rf '" + folder_ + "'";
        if (std::system(cmd.c_str()) != 0) std::fprintf(stderr, "could not remove %s\n", folder_.c_str());
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& folder() const { return folder_; }  // with a trailing '/'

private:
    std::string folder_;
    std::string previous_;
};

}  // namespace bridge_test
