#pragma once
// Makes the quit pop-up for the layout reader (registered as "QuitConfirmation").
#include "engine/NodeLoader.h"
#include "ingame/QuitConfirmation.h"

class QuitConfirmationLoader : public engine::LoaderOf<QuitConfirmation> {
public:
    static QuitConfirmationLoader* loader() { return engine::make<QuitConfirmationLoader>(); }
};
