/*
 * Carries out Java calls through JNI. A call goes from the signature check to the thread's JNIEnv,
 * the class and method lookup, the conversion of the arguments and the JNI function that fits the
 * return type. Exceptions are cleared and logged between these steps, because most JNI functions
 * must not run while one is pending. Local references are deleted on the way out, since a natively
 * attached thread has no return to Java that would free them.
 */
#include "engine/JvmBridge.h"

#include "engine/Log.h"

namespace engine {
namespace {

// Deletes a local reference when the scope ends.
class LocalRef {
public:
    LocalRef(JNIEnv* env, jobject obj) : env_(env), obj_(obj) {}
    ~LocalRef() {
        if (obj_) env_->DeleteLocalRef(obj_);
    }
    // A copy would delete the same reference twice.
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    jobject get() const { return obj_; }
    void reset(jobject obj) {
        if (obj_) env_->DeleteLocalRef(obj_);
        obj_ = obj;
    }

private:
    JNIEnv* env_;
    jobject obj_;
};

// The text of a throwable (its toString()), read with the exception already cleared.
std::string describe(JNIEnv* env, jthrowable t) {
    // These calls can throw as well, for instance from an overridden toString(), so each failure
    // is cleared and a fixed text stands in.
    LocalRef cls(env, env->GetObjectClass(t));
    jmethodID toString = env->GetMethodID(static_cast<jclass>(cls.get()), "toString", "()Ljava/lang/String;");
    if (env->ExceptionCheck() || !toString) {
        env->ExceptionClear();
        return "(exception without text)";
    }
    LocalRef text(env, env->CallObjectMethod(t, toString));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return "(exception without text)";
    }
    return Jni::text(env, static_cast<jstring>(text.get()));
}

}  // namespace

// Returns true when an exception was pending, which callers take as failure of the step just made.
bool JvmBridge::clearException(JNIEnv* env, const std::string& what) {
    if (!env->ExceptionCheck()) return false;
    jthrowable t = env->ExceptionOccurred();
    // Must come before describe(), which makes JNI calls of its own; the local reference t keeps
    // the throwable alive after the clearing.
    env->ExceptionClear();
    std::string why = "(unknown exception)";
    if (t) {
        why = describe(env, t);
        env->DeleteLocalRef(t);
    }
    log("Jni: %s: %s", what.c_str(), why.c_str());
    return true;
}

JavaResult JvmBridge::call(bool instance, const std::string& clsName, const std::string& name, const std::string& sig,
                           const std::vector<JavaArg>& args) {
    const std::string what = clsName + "." + name + sig;
    // Repeats the check made in Jni so that a direct call on this backend is held to it too; the
    // letter also picks the JNI function below.
    const char ret = matchSignature(sig, args);
    if (!ret) {
        log("Jni: %s: the arguments do not match the signature; not called", what.c_str());
        return JavaResult::none();
    }
    JNIEnv* env = Jni::env();
    if (!env) {
        log("Jni: %s: no Java VM; not called", what.c_str());
        return JavaResult::none();
    }
    // Room for the class, the activity, one string per argument and the result.
    if (env->EnsureLocalCapacity(jint(args.size()) + 4) != JNI_OK) {
        // A refused capacity request leaves an OutOfMemoryError pending.
        clearException(env, what);
        return JavaResult::none();
    }

    // FindClass wants the name with slashes, as in java/lang/String.
    LocalRef cls(env, env->FindClass(clsName.c_str()));
    if (clearException(env, what + " class lookup") || !cls.get()) return JavaResult::none();
    jclass c = static_cast<jclass>(cls.get());

    // Stays null for static calls, which use the class instead.
    LocalRef activity(env, nullptr);
    jmethodID method = nullptr;
    if (instance) {
        // For instance calls the named class must itself offer a static getActivity() returning
        // Object. The method is then looked up in that same class, so the returned object has to
        // be an instance of it.
        jmethodID get = env->GetStaticMethodID(c, "getActivity", "()Ljava/lang/Object;");
        if (clearException(env, what + " getActivity lookup") || !get) return JavaResult::none();
        activity.reset(env->CallStaticObjectMethod(c, get));
        if (clearException(env, what + " getActivity")) return JavaResult::none();
        if (!activity.get()) {
            log("Jni: %s: no activity object; not called", what.c_str());
            return JavaResult::none();
        }
        method = env->GetMethodID(c, name.c_str(), sig.c_str());
    } else {
        method = env->GetStaticMethodID(c, name.c_str(), sig.c_str());
    }
    if (clearException(env, what + " lookup") || !method) return JavaResult::none();

    std::vector<jvalue> values(args.size());
    // Holds the string references until after the call; values only borrows them.
    std::vector<jstring> strings;
    strings.reserve(args.size());
    bool argsOk = true;
    for (size_t i = 0; i < args.size(); ++i) {
        const JavaArg& a = args[i];
        jvalue& v = values[i];
        // jvalue is a union, so the field written must be the one Java reads. The signature check
        // has already paired the kinds: for (IZ)V with 7 and true, values[0].i is 7 and
        // values[1].z is JNI_TRUE.
        if (auto p = std::get_if<int32_t>(&a))
            v.i = jint(*p);
        else if (auto p = std::get_if<int64_t>(&a))
            v.j = jlong(*p);
        else if (auto p = std::get_if<double>(&a))
            v.d = jdouble(*p);
        else if (auto p = std::get_if<bool>(&a))
            v.z = *p ? JNI_TRUE : JNI_FALSE;
        else {
            jstring s = Jni::newString(env, std::get<std::string>(a));
            // The loop goes on after a failure, but the flag prevents the call, so Java never gets
            // null in place of a text.
            if (!s) argsOk = false;
            strings.push_back(s);
            v.l = s;
        }
    }

    JavaResult result = JavaResult::none();
    if (argsOk) {
        jobject target = activity.get();
        const jvalue* in = values.empty() ? nullptr : values.data();
        switch (ret) {
            case 'V':
                if (instance)
                    env->CallVoidMethodA(target, method, in);
                else
                    env->CallStaticVoidMethodA(c, method, in);
                // Set even if the method threw; the exception check after the switch turns it back
                // into none.
                result = JavaResult::ofVoid();
                break;
            case 'I':
                result = JavaResult::ofInt(instance ? env->CallIntMethodA(target, method, in)
                                                    : env->CallStaticIntMethodA(c, method, in));
                break;
            case 'Z':
                result = JavaResult::ofBool((instance ? env->CallBooleanMethodA(target, method, in)
                                                      : env->CallStaticBooleanMethodA(c, method, in)) != JNI_FALSE);
                break;
            case 'J':
                result = JavaResult::ofLong(instance ? env->CallLongMethodA(target, method, in)
                                                     : env->CallStaticLongMethodA(c, method, in));
                break;
            default: {
                // The reference is deleted at the end of this block, possibly with an exception
                // still pending; DeleteLocalRef is among the few JNI functions that allow this.
                LocalRef s(env, instance ? env->CallObjectMethodA(target, method, in)
                                         : env->CallStaticObjectMethodA(c, method, in));
                // Read the text only when the call did not throw (no JNI use with one pending).
                if (!env->ExceptionCheck()) result = JavaResult::ofText(Jni::text(env, static_cast<jstring>(s.get())));
                break;
            }
        }
        // A method that threw gave no value: the caller answers its fallback.
        if (clearException(env, what)) result = JavaResult::none();
    }
    // Runs whether or not the call was made, and skips the null entries left by failed
    // conversions.
    for (jstring s : strings)
        if (s) env->DeleteLocalRef(s);
    return result;
}

}  // namespace engine
