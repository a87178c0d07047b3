#include "engine/Plist.h"

#include <tinyxml2.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {
namespace plist {
namespace {

using tinyxml2::XMLElement;

// Property lists of this game nest a few levels; anything deeper is refused rather than
// followed, so a hostile file cannot exhaust the stack.
constexpr int kMaxDepth = 64;

// XML 1.0 cannot hold most control characters, not even escaped; a file carrying one would read
// back as malformed and everything in it would be lost. Such characters are written as U+FFFD,
// and read as U+FFFD too where a lenient parse lets one through, so what a file reads is what
// writing it back gives.
// A carriage return is read back as a line feed (XML's own end-of-line rule), so it is written
// as one, and "\r\n" as a single line feed.
std::string xmlSafe(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        unsigned char c = static_cast<unsigned char>(ch);
        if (ch == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n') continue;
            out += '\n';
        } else if (c < 0x20 && c != '\t' && c != '\n') {
            out += "\xEF\xBF\xBD";
        } else {
            out += ch;
        }
    }
    return out;
}

// Turns the elements of a parsed document into Str/List/Dict. Every object is made with one
// use owned by the caller; on failure everything made so far is released and null returned.
class Reader {
public:
    explicit Reader(const std::string& name) : name_(name) {}

    Counted* value(const XMLElement* e, int depth) {
        if (depth > kMaxDepth) return fail("nesting deeper than %d levels", kMaxDepth);
        const char* tag = e->Name();
        if (std::strcmp(tag, "dict") == 0) return dict(e, depth);
        if (std::strcmp(tag, "array") == 0) return array(e, depth);
        if (std::strcmp(tag, "string") == 0 || std::strcmp(tag, "integer") == 0 || std::strcmp(tag, "real") == 0) {
            const char* text = e->GetText();
            return new Str(xmlSafe(text ? text : ""));
        }
        if (std::strcmp(tag, "true") == 0) return new Str("1");
        if (std::strcmp(tag, "false") == 0) return new Str("0");
        if (std::strcmp(tag, "date") == 0 || std::strcmp(tag, "data") == 0)
            return fail("<%s> values are not supported (line %d)", tag, e->GetLineNum());
        return fail("unknown element <%s> (line %d)", tag, e->GetLineNum());
    }

    Counted* fail(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

private:
    Counted* dict(const XMLElement* e, int depth) {
        Dict* d = new Dict;
        for (const XMLElement* k = e->FirstChildElement(); k; k = k->NextSiblingElement()) {
            if (std::strcmp(k->Name(), "key") != 0) {
                d->release();
                return fail("expected <key> in <dict>, found <%s> (line %d)", k->Name(), k->GetLineNum());
            }
            const XMLElement* v = k->NextSiblingElement();
            if (!v) {
                d->release();
                return fail("<key> without a value (line %d)", k->GetLineNum());
            }
            Counted* child = value(v, depth + 1);
            if (!child) {
                d->release();
                return nullptr;
            }
            const char* key = k->GetText();
            d->set(xmlSafe(key ? key : ""), child);  // a repeated key replaces the earlier value
            child->release();
            k = v;
        }
        return d;
    }

    Counted* array(const XMLElement* e, int depth) {
        List* l = new List;
        for (const XMLElement* v = e->FirstChildElement(); v; v = v->NextSiblingElement()) {
            Counted* child = value(v, depth + 1);
            if (!child) {
                l->release();
                return nullptr;
            }
            l->add(child);
            child->release();
        }
        return l;
    }

    const std::string& name_;
};

Counted* Reader::fail(const char* fmt, ...) {
    char buf[256];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    warn("plist %s: %s", name_.c_str(), buf);
    return nullptr;
}

// The root value of a property list document, with one use owned by the caller; null (logged)
// when the bytes are not a readable property list.
Counted* parseRoot(const uint8_t* data, size_t size, const std::string& name) {
    if (!data || size == 0) {
        warn("plist %s: empty document", name.c_str());
        return nullptr;
    }
    tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
    if (doc.Parse(reinterpret_cast<const char*>(data), size) != tinyxml2::XML_SUCCESS) {
        warn("plist %s: malformed XML: %s", name.c_str(), doc.ErrorStr());
        return nullptr;
    }
    Reader reader(name);
    const XMLElement* root = doc.RootElement();
    if (!root || std::strcmp(root->Name(), "plist") != 0) return reader.fail("the root element is not <plist>");
    const XMLElement* top = root->FirstChildElement();
    if (!top) return reader.fail("<plist> holds no value");
    return reader.value(top, 1);
}

template <class T>
T* parseAs(const uint8_t* data, size_t size, const std::string& name, const char* what) {
    Counted* root = parseRoot(data, size, name);
    if (!root) return nullptr;
    T* typed = dynamic_cast<T*>(root);
    if (!typed) {
        warn("plist %s: the root value is not %s", name.c_str(), what);
        root->release();
        return nullptr;
    }
    typed->autorelease();
    return typed;
}

bool readFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& full) {
    full = Files::shared().resolve(path);
    if (full.empty()) {
        // A resource name that no root holds: a missing resource, recorded for strict tests.
        recordMiss("file", path);
        return false;
    }
    if (!Files::shared().readAll(full, bytes)) {
        warn("plist %s: cannot read the file", full.c_str());
        return false;
    }
    return true;
}

// Property lists read once per process: what each file held, as plain values (no engine
// objects are kept, so nothing read stays alive), with the bytes it was read from. A read still
// reads the file (cheap next to parsing it), so a file written since is parsed again; a file that
// does not parse is parsed (and logged) every time. Each read hands out new objects.
struct Plain {
    enum Kind { Text, Array, Dictionary } kind = Text;
    std::string text;
    std::vector<Plain> items;
    std::vector<std::pair<std::string, Plain>> entries;

    static Plain of(const Counted* v) {
        Plain p;
        if (typeid(*v) == typeid(List)) {
            p.kind = Array;
            for (const Counted* item : static_cast<const List*>(v)->items()) p.items.push_back(of(item));
        } else if (typeid(*v) == typeid(Dict)) {
            p.kind = Dictionary;
            const auto* d = static_cast<const Dict*>(v);
            for (const std::string& k : d->keys()) p.entries.emplace_back(k, of(d->get(k)));
        } else {
            p.text = static_cast<const Str*>(v)->s;
        }
        return p;
    }

    // Autoreleased, as a parse answers.
    Counted* make() const {
        if (kind == Text) return Str::make(text);
        if (kind == Array) {
            List* out = List::make();
            for (const Plain& item : items) out->add(item.make());
            return out;
        }
        Dict* out = Dict::make();
        for (const auto& e : entries) out->set(e.first, e.second.make());
        return out;
    }
};

struct ReadFile {
    std::vector<uint8_t> bytes;
    Plain value;
};

std::unordered_map<std::string, ReadFile>& readFiles() {
    static std::unordered_map<std::string, ReadFile> all;
    return all;
}

template <class T>
T* readAs(const std::string& path, T* (*parse)(const uint8_t*, size_t, const std::string&), Plain::Kind kind) {
    std::vector<uint8_t> bytes;
    std::string full;
    if (!readFile(path, bytes, full)) return nullptr;
    auto known = readFiles().find(full);
    if (known != readFiles().end() && known->second.bytes == bytes && known->second.value.kind == kind)
        return static_cast<T*>(known->second.value.make());
    T* read = parse(bytes.data(), bytes.size(), path);
    if (!read) {
        readFiles().erase(full);
        return nullptr;
    }
    readFiles()[full] = ReadFile{std::move(bytes), Plain::of(read)};
    return read;
}

// Writes values of this game's property lists: dictionaries, arrays and text leaves.
class Writer {
public:
    explicit Writer(tinyxml2::XMLPrinter& out) : out_(out) {}

    bool value(const Counted* v, int depth) {
        if (depth > kMaxDepth) return false;  // also stops a dictionary that holds itself
        if (auto* s = dynamic_cast<const Str*>(v)) {
            out_.OpenElement("string");
            out_.PushText(xmlSafe(s->s).c_str());
            out_.CloseElement();
            return true;
        }
        if (auto* d = dynamic_cast<const Dict*>(v)) {
            out_.OpenElement("dict");
            for (const std::string& k : d->keys()) {
                out_.OpenElement("key");
                out_.PushText(xmlSafe(k).c_str());
                out_.CloseElement();
                if (!value(d->get(k), depth + 1)) return false;
            }
            out_.CloseElement();
            return true;
        }
        if (auto* l = dynamic_cast<const List*>(v)) {
            out_.OpenElement("array");
            for (const Counted* item : l->items())
                if (!value(item, depth + 1)) return false;
            out_.CloseElement();
            return true;
        }
        return false;
    }

private:
    tinyxml2::XMLPrinter& out_;
};

}  // namespace

Dict* parseDict(const uint8_t* data, size_t size, const std::string& nameForLog) {
    return parseAs<Dict>(data, size, nameForLog, "a dictionary");
}

List* parseList(const uint8_t* data, size_t size, const std::string& nameForLog) {
    return parseAs<List>(data, size, nameForLog, "an array");
}

Dict* readDict(const std::string& path) { return readAs<Dict>(path, &parseDict, Plain::Dictionary); }

List* readList(const std::string& path) { return readAs<List>(path, &parseList, Plain::Array); }

bool writeDict(const Dict* dict, const std::string& fullPath) {
    if (!dict) return false;
    tinyxml2::XMLPrinter out(nullptr, false);
    out.PushHeader(false, true);
    out.OpenElement("plist");
    out.PushAttribute("version", "1.0");
    Writer writer(out);
    if (!writer.value(dict, 1)) {
        warn("plist %s: not written: values must be text, arrays or dictionaries, %d levels deep at most",
             fullPath.c_str(), kMaxDepth);
        return false;
    }
    out.CloseElement();
    return Files::writeAtomically(fullPath, out.CStr(), size_t(out.CStrSize() - 1));
}

}  // namespace plist
}  // namespace engine
