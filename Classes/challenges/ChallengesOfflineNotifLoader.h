#pragma once
// Makes the offline pop-up for the layout reader (registered as "COfflineNotif").
#include "challenges/ChallengesOfflineNotif.h"
#include "engine/NodeLoader.h"

class ChallengesOfflineNotifLoader : public engine::LoaderOf<ChallengesOfflineNotif> {
public:
    static ChallengesOfflineNotifLoader* loader() { return engine::make<ChallengesOfflineNotifLoader>(); }
};
