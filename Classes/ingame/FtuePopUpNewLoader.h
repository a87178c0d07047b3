#pragma once
// Makes the tutorial pop-up for the layout reader (registered as "FtuePopUpLatest").
#include "engine/NodeLoader.h"
#include "ingame/FtuePopUpNew.h"

class FtuePopUpNewLoader : public engine::LoaderOf<FtuePopUpNew> {
public:
    static FtuePopUpNewLoader* loader() { return engine::make<FtuePopUpNewLoader>(); }
};
