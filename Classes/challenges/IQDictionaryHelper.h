#pragma once
// Typed look-ups with defaults over engine dictionaries (property-list data whose leaves are
// texts) and over parsed JSON values. It holds no data: every operation is a static function,
// and the shared instance exists for callers that ask for one.
//
// A JSON value, member or element is present when it exists and is not JSON null; a look-up
// of anything not present, or of the wrong JSON type, answers the default. No look-up ever
// indexes past an array or reads a member of something that is not an object.
#include <string>

#include <rapidjson/document.h>

#include "engine/Data.h"

class IQDictionaryHelper {
public:
    static IQDictionaryHelper* sharedHelper();
    static void purgeIQDictionaryHelper();

    // ---- engine dictionaries: a null dictionary or a missing key answers the default ----
    static engine::Dict* getSubDictionary(const engine::Dict* dict, const std::string& key);  // null
    static engine::List* getArrayValue(const engine::Dict* dict, const std::string& key);     // null
    static engine::Counted* checkObjectExist(const engine::Dict* dict, const std::string& key);
    static int getIntValue(const engine::Dict* dict, const std::string& key);              // 0
    static float getFloatValue(const engine::Dict* dict, const std::string& key);          // 0
    static engine::Str* getStringValue(const engine::Dict* dict, const std::string& key);  // null
    static bool getBooleanValue(const engine::Dict* dict, const std::string& key);         // getIntValue != 0

    // ---- single engine objects: a null object (or one of another kind) answers the default ----
    static int objectToIntValue(const engine::Counted* object);
    static float objectToFloatValue(const engine::Counted* object);
    static engine::Str* objectToStringValue(engine::Counted* object);
    static bool objectToBooleanValue(const engine::Counted* object);
    static engine::List* objectToCCArray(engine::Counted* object);

    // ---- JSON values ----
    static std::string getStringValue_json(const rapidjson::Value& value, const std::string& key,
                                           const std::string& def);
    static int getIntValue_json(const rapidjson::Value& value, const std::string& key, int def);
    static float getFloatValue_json(const rapidjson::Value& value, const std::string& key, float def);
    static bool getBooleanValue_json(const rapidjson::Value& value, const std::string& key, bool def);
    static int getArrayCount_json(const rapidjson::Value& value, const std::string& key, int def);
    static std::string getStringValueFromArray_json(const rapidjson::Value& value, const std::string& key, int index,
                                                    const std::string& def);
    static int getIntValueFromArray_json(const rapidjson::Value& value, const std::string& key, int index, int def);
    static float getFloatValueFromArray_json(const rapidjson::Value& value, const std::string& key, int index,
                                             float def);
    static bool getBoolValueFromArray_json(const rapidjson::Value& value, const std::string& key, int index, bool def);
    // Element `index` of the array `value`; a JSON null when there is none.
    static const rapidjson::Value& getSubDictionary_json(const rapidjson::Value& value, int index);
    // Element `index` of the array member `key`; a JSON null when there is none.
    static const rapidjson::Value& getSubDictionary_json(const rapidjson::Value& value, const std::string& key,
                                                         int index);
    static const rapidjson::Value& getDictionaryFromArray_json(const rapidjson::Value& value, const std::string& key,
                                                               int index);
    // The member `key`; a JSON null when there is none.
    static const rapidjson::Value& getSubDictionary_json(const rapidjson::Value& value, const std::string& key);
    static bool checkObjectExist_json(const rapidjson::Value& value);
    // `value` is an array with 0 <= index < its size.
    static bool checkObjectExist_json(const rapidjson::Value& value, int index);
    // `value` is present and has the member `key`, present too.
    static bool checkObjectExist_json(const rapidjson::Value& value, const std::string& key);

private:
    IQDictionaryHelper() = default;
};
