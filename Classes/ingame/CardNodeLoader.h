#pragma once
// Makes the dragged power-up card for the layout reader (registered as "Card").
#include "engine/NodeLoader.h"
#include "ingame/Card.h"

class CardNodeLoader : public engine::LoaderOf<Card> {
public:
    static CardNodeLoader* loader() { return engine::make<CardNodeLoader>(); }
};
