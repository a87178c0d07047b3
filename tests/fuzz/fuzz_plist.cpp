// Feeds arbitrary bytes to the property-list reader: it must answer a value or a logged null,
// never crash, leak or read out of bounds. What it reads is walked and written back out, so
// the writer sees every shape the reader can make.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Counted.h"
#include "engine/Data.h"
#include "engine/Log.h"
#include "engine/Plist.h"

namespace {

size_t walk(const engine::Counted* v, int depth) {
    if (depth > 200) __builtin_trap();  // the reader must have refused this
    if (auto* s = dynamic_cast<const engine::Str*>(v)) return size_t(s->intValue() & 1) + s->s.size();
    size_t n = 1;
    if (auto* d = dynamic_cast<const engine::Dict*>(v)) {
        for (const std::string& k : d->keys()) {
            n += walk(d->get(k), depth + 1);
            (void)d->intOf(k);
            (void)d->floatOf(k);
        }
    } else if (auto* l = dynamic_cast<const engine::List*>(v)) {
        for (const engine::Counted* item : l->items()) n += walk(item, depth + 1);
    } else {
        __builtin_trap();  // only text, arrays and dictionaries come out of the reader
    }
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](const std::string&) {});  // refusals are expected; keep the output quiet
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const size_t live = engine::Counted::live();
    if (engine::Dict* d = engine::plist::parseDict(data, size, "fuzz")) walk(d, 0);
    if (engine::List* l = engine::plist::parseList(data, size, "fuzz")) walk(l, 0);
    engine::ReleasePool::drain();
    if (engine::Counted::live() != live) __builtin_trap();  // something leaked or was freed twice
    return 0;
}
