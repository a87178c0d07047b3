// Dispatch of Java calls to the installed backend, the per-thread JNIEnv and string crossing.
#include "engine/Jni.h"

#include "engine/JvmBridge.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Until setVm() gives a VM, env() answers null.
JavaVM* g_vm = nullptr;

// A function-local static is built on first use, so the slot is ready even for code that runs
// during static initialisation.
std::unique_ptr<JavaBackend>& slot() {
    static std::unique_ptr<JavaBackend> b;
    return b;
}

// A thread that we attached to the VM is detached again when it ends.
struct AttachedThread {
    // Set only by env() after its own attach. It stays null on threads that were already attached,
    // and those are left attached when they end.
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread t_attached;

const char* orEmpty(const char* s) { return s ? s : ""; }

// Takes a letter from matchSignature(), whose 'L' for String lands in the default.
JavaResult::Kind kindOf(char ret) {
    switch (ret) {
        case 'V': return JavaResult::Kind::Void;
        case 'I': return JavaResult::Kind::Int;
        case 'Z': return JavaResult::Kind::Bool;
        case 'J': return JavaResult::Kind::Long;
        default: return JavaResult::Kind::Text;
    }
}

// Makes an answer carry the kind that the signature returns, as a real Java method would. Only
// an in-process handler can get this wrong; it is logged so the flow test's author sees it.
JavaResult conform(JavaResult r, char ret, const std::string& what) {
    const JavaResult::Kind want = kindOf(ret);
    if (r.kind == want) return r;
    log("Jni: %s answered the wrong kind of result", what.c_str());
    switch (want) {
        case JavaResult::Kind::Void: return JavaResult::ofVoid();
        case JavaResult::Kind::Int: return JavaResult::ofInt(int32_t(r.number));
        case JavaResult::Kind::Bool: return JavaResult::ofBool(r.number != 0);
        case JavaResult::Kind::Long: return JavaResult::ofLong(r.number);
        default: return JavaResult::ofText(r.kind == JavaResult::Kind::Text ? r.text : std::string());
    }
}

// Null names count as empty text, and an empty signature never matches, so a null signature ends
// as a logged no-call.
JavaResult dispatch(bool instance, const char* clsC, const char* nameC, const char* sigC,
                    const std::vector<JavaArg>& args) {
    const std::string cls = orEmpty(clsC), name = orEmpty(nameC), sig = orEmpty(sigC);
    const std::string what = cls + "." + name + sig;
    const char ret = matchSignature(sig, args);
    if (!ret) {
        log("Jni: %s: the arguments do not match the signature; not called", what.c_str());
        return JavaResult::none();
    }
    JavaBackend* b = slot().get();
    if (!b) {
        log("Jni: %s: no Java side; not called", what.c_str());
        return JavaResult::none();
    }
    JavaResult r = b->call(instance, cls, name, sig, args);
    // Leaves before conform(), which would otherwise log a wrong kind and turn a call that never
    // happened into a made-up value.
    if (!r.called) return JavaResult::none();
    return conform(std::move(r), ret, what);
}

}  // namespace

void Jni::setVm(JavaVM* vm) {
    g_vm = vm;
    // A backend installed earlier is kept, and a null VM does not remove the present one.
    if (vm && !slot()) slot() = std::make_unique<JvmBridge>();
}

JavaVM* Jni::vm() { return g_vm; }

JNIEnv* Jni::env() {
    if (!g_vm) return nullptr;
    JNIEnv* e = nullptr;
    const jint got = g_vm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_4);
    if (got == JNI_OK) return e;
    // Only a detached thread is attached here; other errors, such as an unsupported JNI version,
    // go to the log below. Later calls on this thread then get JNI_OK from GetEnv.
    if (got == JNI_EDETACHED && g_vm->AttachCurrentThread(reinterpret_cast<void**>(&e), nullptr) == JNI_OK) {
        t_attached.vm = g_vm;
        return e;
    }
    log("Jni: no JNIEnv for this thread (%d)", int(got));
    return nullptr;
}

JavaResult Jni::callStatic(const char* cls, const char* name, const char* sig, std::vector<JavaArg> args) {
    return dispatch(false, cls, name, sig, args);
}

JavaResult Jni::callActivity(const char* cls, const char* name, const char* sig, std::vector<JavaArg> args) {
    return dispatch(true, cls, name, sig, args);
}

std::string Jni::text(JNIEnv* env, jstring s) {
    if (!env || !s) return std::string();
    // The length counts UTF-16 units and is needed because the characters are not promised to end
    // in a zero.
    const jsize n = env->GetStringLength(s);
    const jchar* chars = env->GetStringChars(s, nullptr);
    if (!chars) {
        if (env->ExceptionCheck()) env->ExceptionClear();
        log("Jni: could not read a Java string");
        return std::string();
    }
    // Copies the units, since the pointer is no longer valid after the release.
    std::u16string u(reinterpret_cast<const char16_t*>(chars), size_t(n));
    env->ReleaseStringChars(s, chars);
    return utf16ToUtf8(u);
}

jstring Jni::newString(JNIEnv* env, const std::string& utf8) {
    if (!env) return nullptr;
    const std::u16string u = utf8ToUtf16(utf8);
    // Goes through UTF-16 because NewStringUTF expects Java's modified UTF-8, which differs for
    // characters above U+FFFF: U+1F600 is four bytes in UTF-8 and two units here. The caller owns
    // the local reference that is returned.
    jstring s = env->NewString(reinterpret_cast<const jchar*>(u.data()), jsize(u.size()));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        log("Jni: could not make a Java string of %zu characters", u.size());
        if (s) env->DeleteLocalRef(s);
        return nullptr;
    }
    return s;
}

// Destroys the previous backend, so pointers obtained from backend() before this must not be used
// afterwards.
void Jni::setBackend(std::unique_ptr<JavaBackend> backend) { slot() = std::move(backend); }

JavaBackend* Jni::backend() { return slot().get(); }

}  // namespace engine
