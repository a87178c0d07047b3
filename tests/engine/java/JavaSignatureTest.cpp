/*
 * Feeds matchSignature a table of JNI method signatures with argument lists and checks the answer:
 * the return kind's letter when kinds and counts line up, 0 when they do not. Kinds must match
 * exactly, with no widening, so an int32_t is refused for J and a double for I.
 */
#include <gtest/gtest.h>

#include "engine/Jni.h"

using namespace engine;

namespace {

struct SigCase {
    // Borrowed text: the longest row points into a local string, which must outlive the table and
    // stay unchanged once c_str() is taken.
    const char* sig;
    std::vector<JavaArg> args;
    // First letter of the return type, so String gives 'L'; 0 means the call is refused.
    char want;
};

const std::string S = "Ljava/lang/String;";

}  // namespace

TEST(JavaSignature, MatchesArgumentKindsOneByOneAndNamesTheReturnKind) {
    std::string longest = "(";
    std::vector<JavaArg> longestArgs;
    // Sixteen strings and the two booleans added below make 18 arguments.
    for (int i = 0; i < 16; ++i) {
        longest += S;
        longestArgs.emplace_back(std::string("s") + std::to_string(i));
    }
    longest += "ZZ)V";
    longestArgs.emplace_back(true);
    longestArgs.emplace_back(false);

    const std::vector<SigCase> cases = {
        {"()V", {}, 'V'},
        {"()I", {}, 'I'},
        {"()Z", {}, 'Z'},
        {"()J", {}, 'J'},
        {"()Ljava/lang/String;", {}, 'L'},
        {"(I)V", {int32_t(3)}, 'V'},
        {"(Z)V", {true}, 'V'},
        {"(J)V", {int64_t(1) << 40}, 'V'},
        {"(Ljava/lang/String;D)V", {std::string("ev"), 2.5}, 'V'},
        {"(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;", {std::string("a"), std::string("b")}, 'L'},
        {longest.c_str(), longestArgs, 'V'},
        // kinds that do not match
        {"(I)V", {2.0}, 0},
        {"(I)V", {int64_t(2)}, 0},
        {"(J)V", {int32_t(2)}, 0},
        {"(D)V", {int32_t(2)}, 0},
        {"(Z)V", {int32_t(1)}, 0},
        {"(Ljava/lang/String;)V", {int32_t(1)}, 0},
        {"(I)V", {std::string("1")}, 0},
        // counts that do not match
        {"(I)V", {}, 0},
        {"()V", {int32_t(1)}, 0},
        {"(II)V", {int32_t(1)}, 0},
        // signatures we cannot pass
        {"", {}, 0},
        {"V", {}, 0},
        {"()", {}, 0},
        {"(", {}, 0},
        {"(I", {int32_t(1)}, 0},
        {"()Ljava/lang/Object;", {}, 0},
        {"(Ljava/lang/Object;)V", {std::string("x")}, 0},
        {"(Ljava/lang/String)V", {std::string("x")}, 0},
        {"([I)V", {int32_t(1)}, 0},
        {"(F)V", {2.0}, 0},
        {"()VV", {}, 0},
        {"()Ljava/lang/String;X", {}, 0},
    };
    for (const SigCase& c : cases)
        EXPECT_EQ(matchSignature(c.sig, c.args), c.want) << c.sig << " with " << c.args.size() << " args";
}
