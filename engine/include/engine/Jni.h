#pragma once
// The JNI helper that the game's bridge classes use to reach the Java activity.
//
// Calls name a class, a method and its JNI signature; the lookup is made on every call. When the
// lookup fails no call is made, any pending Java exception is cleared and logged, and the result
// says called == false so the caller answers its fallback. Text crosses through UTF-16 in both
// directions (never JNI's modified UTF-8), so characters outside the BMP survive.
//
// Two backends: JvmBridge (real JNI on the Java VM kept by JNI_OnLoad) and FakeJavaSide (an
// in-process registry for flow tests and the desktop build).
#include <jni.h>

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

using JavaArg = std::variant<int32_t, int64_t, double, bool, std::string>;

struct JavaResult {
    enum class Kind { None, Void, Int, Bool, Long, Text };
    bool called = false;  // false: the lookup failed and no call was made
    Kind kind = Kind::None;
    int64_t number = 0;  // Int, Bool (0/1) and Long
    std::string text;    // Text (a null Java string reads "")

    int32_t asInt() const { return int32_t(number); }
    int64_t asLong() const { return number; }
    bool asBool() const { return number != 0; }
    const std::string& asText() const { return text; }

    static JavaResult none() { return {}; }
    static JavaResult ofVoid() {
        JavaResult r;
        r.called = true;
        r.kind = Kind::Void;
        return r;
    }
    static JavaResult ofInt(int32_t v) {
        JavaResult r;
        r.called = true;
        r.kind = Kind::Int;
        r.number = v;
        return r;
    }
    static JavaResult ofBool(bool v) {
        JavaResult r;
        r.called = true;
        r.kind = Kind::Bool;
        r.number = v ? 1 : 0;
        return r;
    }
    static JavaResult ofLong(int64_t v) {
        JavaResult r;
        r.called = true;
        r.kind = Kind::Long;
        r.number = v;
        return r;
    }
    static JavaResult ofText(std::string v) {
        JavaResult r;
        r.called = true;
        r.kind = Kind::Text;
        r.text = std::move(v);
        return r;
    }
};

// What a backend implements. `instance` calls go to the object that the class's static
// "getActivity" "()Ljava/lang/Object;" returns.
class JavaBackend {
public:
    virtual ~JavaBackend() = default;
    virtual JavaResult call(bool instance, const std::string& cls, const std::string& name, const std::string& sig,
                            const std::vector<JavaArg>& args) = 0;
};

class Jni {
public:
    // The Java VM kept by JNI_OnLoad; installs the real backend when none is set.
    static void setVm(JavaVM* vm);
    static JavaVM* vm();
    // JNIEnv of the calling thread (attached when needed); null without a VM.
    static JNIEnv* env();

    static JavaResult callStatic(const char* cls, const char* name, const char* sig, std::vector<JavaArg> args = {});
    // Instance call on the activity object returned by the class's static "getActivity".
    static JavaResult callActivity(const char* cls, const char* name, const char* sig, std::vector<JavaArg> args = {});

    // Java string -> UTF-8 through UTF-16; null reads "".
    static std::string text(JNIEnv* env, jstring s);
    // UTF-8 -> new local Java string through UTF-16.
    static jstring newString(JNIEnv* env, const std::string& utf8);

    static void setBackend(std::unique_ptr<JavaBackend> backend);
    static JavaBackend* backend();
};

// UTF-8 <-> UTF-16 conversion shared by both backends (invalid input becomes U+FFFD).
std::u16string utf8ToUtf16(const std::string& s);
std::string utf16ToUtf8(const std::u16string& s);

// Checks a JNI method signature against an argument list: the kinds must match one by one
// (I <- int32, J <- int64, D <- double, Z <- bool, Ljava/lang/String; <- string). Returns the
// return-kind letter ('V','I','Z','J','L') or 0 when they do not match.
char matchSignature(const std::string& sig, const std::vector<JavaArg>& args);

}  // namespace engine
