#include "engine/LayoutReader.h"

#include "LayoutBuilder.h"
#include "engine/Files.h"
#include "engine/LayoutDoc.h"
#include "engine/Log.h"
#include "engine/Stage.h"

namespace engine {
namespace {

LayoutReader::EmitterMaker& emitterMaker() {
    static LayoutReader::EmitterMaker m;
    return m;
}

}  // namespace

LayoutReader::LayoutReader(LoaderLibrary* library) : library_(library) {
    if (library_) library_->retain();
}

LayoutReader::~LayoutReader() {
    if (library_) library_->release();
}

LayoutReader* LayoutReader::make(LoaderLibrary* library) { return engine::make<LayoutReader>(library); }

void LayoutReader::setEmitterMaker(EmitterMaker maker) { emitterMaker() = std::move(maker); }

Node* LayoutReader::readFile(const std::string& file) { return readFile(file, Stage::shared().winSize()); }

Node* LayoutReader::readFile(const std::string& file, Size parent) {
    std::vector<uint8_t> bytes;
    if (Files::shared().resolve(file).empty()) {
        log("layout %s: file not found", file.c_str());
        recordMiss("file", file);
        return nullptr;
    }
    if (!Files::shared().readAll(file, bytes)) {
        warn("layout %s: cannot read the file", file.c_str());
        return nullptr;
    }
    return readBytes(bytes, parent, file);
}

Node* LayoutReader::readBytes(const std::vector<uint8_t>& bytes, Size parent, const std::string& name) {
    return readBytes(bytes.data(), bytes.size(), parent, name);
}

Node* LayoutReader::readBytes(const uint8_t* data, size_t size, Size parent, const std::string& name) {
    LayoutDoc doc;
    std::string error;
    if (!LayoutDoc::parse(data, size, doc, error)) {
        warn("layout %s: %s", name.c_str(), error.c_str());
        return nullptr;
    }
    return build(doc, parent, name);
}

Node* LayoutReader::build(const LayoutDoc& doc, Size parent, const std::string& name) {
    LayoutBuilder b(library_, emitterMaker(), name);
    return b.build(doc, parent);
}

}  // namespace engine
