// Feeds arbitrary bytes to the layout reader: it must build a tree or log a fault and answer
// null, never crash, leak or read out of bounds. A tree that comes out has its sequences run
// once each, which puts their first keys on the nodes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Counted.h"
#include "engine/LayoutReader.h"
#include "engine/Log.h"
#include "engine/SequencePlayer.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](const std::string&) {});  // refusals are expected; keep the output quiet
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        engine::Ref<engine::LayoutReader> reader(engine::LayoutReader::make(engine::LoaderLibrary::makeDefault()));
        engine::Ref<engine::Node> root(reader->readBytes(data, size, {640, 960}, "fuzz.ccbi"));
        if (root) {
            auto* player = dynamic_cast<engine::SequencePlayer*>(root->userObject());
            if (!player) __builtin_trap();  // every layout leaves its manager on the root
            for (const std::string& name : player->names()) player->run(name);
        }
    }
    engine::ReleasePool::drain();
    engine::clearMisses();  // pictures named by random layouts are missing, by design
    return 0;
}
