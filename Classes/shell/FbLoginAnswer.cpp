/*
 * Fills an answer whose defaults already mean failure, so each early return reports an unreadable,
 * failed login with empty texts.
 */
#include "shell/FbLoginAnswer.h"

#include <rapidjson/document.h>

#include "platform/JavaJson.h"

namespace {

std::string textMember(const rapidjson::Value& object, const char* name) {
    auto it = object.FindMember(name);
    if (it == object.MemberEnd() || !it->value.IsString()) return {};
    // Passing the length keeps a text with an embedded null character whole.
    return std::string(it->value.GetString(), it->value.GetStringLength());
}

}  // namespace

FbLoginAnswer FbLoginAnswer::read(const std::string& text) {
    FbLoginAnswer answer;
    if (text.empty()) return answer;
    rapidjson::Document doc;
    std::string error;
    if (!parseJavaJson(text, doc, error) || !doc.IsObject()) return answer;
    answer.readable = true;
    auto status = doc.FindMember("responseStatus");
    // Only a text other than "FAILED" clears the flag; a number or null leaves it true.
    answer.failed = status == doc.MemberEnd() || !status->value.IsString() ||
                    std::string(status->value.GetString(), status->value.GetStringLength()) == "FAILED";
    auto data = doc.FindMember("data");
    // Read whatever the status says, so a failed answer can still carry a name.
    if (data != doc.MemberEnd() && data->value.IsObject()) {
        answer.firstName = textMember(data->value, "fname");
        answer.imageUrl = textMember(data->value, "imageUrl");
    }
    return answer;
}
