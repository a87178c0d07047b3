#include "engine/LayoutReader.h"

#include <memory>
#include <unordered_map>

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

// Layout files parsed once per process: the document of each file with the bytes it was parsed
// from. A read still reads the file (cheap next to parsing it), so a file written since is parsed
// again. Only documents that parsed are kept; a faulty file is parsed (and its fault logged)
// every time.
struct ParsedFile {
    std::vector<uint8_t> bytes;
    std::shared_ptr<const LayoutDoc> doc;
};

std::unordered_map<std::string, ParsedFile>& parsedFiles() {
    static std::unordered_map<std::string, ParsedFile> all;
    return all;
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
    const std::string full = Files::shared().resolve(file);
    if (full.empty()) {
        log("layout %s: file not found", file.c_str());
        recordMiss("file", file);
        return nullptr;
    }
    std::vector<uint8_t> bytes;
    if (!Files::shared().readAll(full, bytes)) {
        warn("layout %s: cannot read the file", file.c_str());
        return nullptr;
    }
    auto known = parsedFiles().find(full);
    if (known != parsedFiles().end() && known->second.bytes == bytes) {
        const std::shared_ptr<const LayoutDoc> doc = known->second.doc;  // kept while it builds
        return build(*doc, parent, file);
    }
    auto doc = std::make_shared<LayoutDoc>();
    std::string error;
    if (!LayoutDoc::parse(bytes.data(), bytes.size(), *doc, error)) {
        parsedFiles().erase(full);
        warn("layout %s: %s", file.c_str(), error.c_str());
        return nullptr;
    }
    parsedFiles()[full] = ParsedFile{std::move(bytes), doc};
    return build(*doc, parent, file);
}

void LayoutReader::forgetParsedFiles() { parsedFiles().clear(); }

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
