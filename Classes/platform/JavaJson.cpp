/*
 * Parses text from the Java side into a rapidjson document, with a size check first.
 */
#include "platform/JavaJson.h"

#include <rapidjson/error/en.h>

bool parseJavaJson(const std::string& text, rapidjson::Document& doc, std::string& error) {
    if (text.size() > kMaxJavaJsonBytes) {
        doc.SetNull();
        error = "text of " + std::to_string(text.size()) + " bytes is over the limit of " +
                std::to_string(kMaxJavaJsonBytes);
        // No parse error is set on this path, so callers must test the return value.
        return false;
    }
    doc.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (!doc.HasParseError()) return true;
    error = rapidjson::GetParseError_En(doc.GetParseError());
    return false;
}
