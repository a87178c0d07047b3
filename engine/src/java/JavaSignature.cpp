// The JNI signature check shared by both Java backends. Only the kinds the game passes are
// known: arguments int (I), long (J), double (D), boolean (Z) and String; returns void, int,
// boolean, long and String. Anything else in a signature makes it unusable, so the call is a
// logged no-call rather than a guess.
#include <string>
#include <vector>

#include "engine/Jni.h"

namespace engine {
namespace {

constexpr const char kString[] = "Ljava/lang/String;";
constexpr size_t kStringLen = sizeof kString - 1;

bool startsWithString(const std::string& sig, size_t at) { return sig.compare(at, kStringLen, kString) == 0; }

}  // namespace

char matchSignature(const std::string& sig, const std::vector<JavaArg>& args) {
    if (sig.empty() || sig[0] != '(') return 0;
    size_t at = 1;
    size_t arg = 0;
    while (at < sig.size() && sig[at] != ')') {
        if (arg >= args.size()) return 0;
        const JavaArg& a = args[arg++];
        switch (sig[at]) {
            case 'I':
                if (!std::holds_alternative<int32_t>(a)) return 0;
                ++at;
                break;
            case 'J':
                if (!std::holds_alternative<int64_t>(a)) return 0;
                ++at;
                break;
            case 'D':
                if (!std::holds_alternative<double>(a)) return 0;
                ++at;
                break;
            case 'Z':
                if (!std::holds_alternative<bool>(a)) return 0;
                ++at;
                break;
            case 'L':
                if (!startsWithString(sig, at) || !std::holds_alternative<std::string>(a)) return 0;
                at += kStringLen;
                break;
            default: return 0;
        }
    }
    if (at >= sig.size() || arg != args.size()) return 0;
    ++at;  // past ')'
    const std::string ret = sig.substr(at);
    if (ret == "V" || ret == "I" || ret == "Z" || ret == "J") return ret[0];
    if (ret == kString) return 'L';
    return 0;
}

}  // namespace engine
