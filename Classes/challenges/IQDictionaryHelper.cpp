/*
 * Reads typed values out of engine dictionaries and rapidjson trees without failing on missing or
 * mistyped entries. The dictionary readers answer null, 0 or false when there is nothing to read,
 * while the JSON readers take a default from the caller. Each JSON read is a lookup by key, index
 * or both, followed by a conversion. A failed lookup yields a shared JSON null, which later steps
 * accept like any other value, so lookups can be chained without checks in between.
 */
#include "challenges/IQDictionaryHelper.h"

#include <climits>

namespace {

// Returns the pointer by reference, so that sharedHelper and purgeIQDictionaryHelper change the
// same slot.
IQDictionaryHelper*& sharedSlot() {
    static IQDictionaryHelper* helper = nullptr;
    return helper;
}

// Static, because the lookups return references and a local null would be gone by the time the
// caller reads it.
const rapidjson::Value& jsonNull() {
    static const rapidjson::Value none;
    return none;
}

// The member `key` of an object `value`; a JSON null when `value` is no object or lacks it.
const rapidjson::Value& member(const rapidjson::Value& value, const std::string& key) {
    if (!value.IsObject()) return jsonNull();
    // The key's bytes are borrowed for the search, not copied, so no allocator is needed;
    // rapidjson's FindMember may only be called on an object, hence the test above.
    auto it = value.FindMember(rapidjson::Value(rapidjson::StringRef(key.data(), key.size())));
    return it == value.MemberEnd() ? jsonNull() : it->value;
}

const rapidjson::Value& element(const rapidjson::Value& array, int index) {
    // With three elements, index 2 is read, while 3 and -1 give the JSON null. The sign is tested
    // before the conversion to an unsigned size.
    if (!array.IsArray() || index < 0 || rapidjson::SizeType(index) >= array.Size()) return jsonNull();
    return array[rapidjson::SizeType(index)];
}

std::string stringOr(const rapidjson::Value& v, const std::string& def) {
    // Passing the length keeps text with a zero byte inside whole.
    return v.IsString() ? std::string(v.GetString(), v.GetStringLength()) : def;
}

// Only numbers held as a 32-bit integer count: 7 is returned, but 7.0, 3000000000 and "7" all give
// the default.
int intOr(const rapidjson::Value& v, int def) { return v.IsInt() ? v.GetInt() : def; }

// Integers are accepted as well. Narrowing to float can round: 16777217 becomes 16777216.
float floatOr(const rapidjson::Value& v, float def) { return v.IsNumber() ? float(v.GetDouble()) : def; }

// The default stands in only for null or a missing entry. Any other value that is not the JSON
// true reads as false, so 1 and "true" are false even with a default of true.
bool boolOr(const rapidjson::Value& v, bool def) { return v.IsNull() ? def : v.IsTrue(); }

}  // namespace

IQDictionaryHelper* IQDictionaryHelper::sharedHelper() {
    IQDictionaryHelper*& helper = sharedSlot();
    if (!helper) helper = new IQDictionaryHelper();
    return helper;
}

void IQDictionaryHelper::purgeIQDictionaryHelper() {
    delete sharedSlot();
    // Clearing the slot lets the next sharedHelper call build a new helper; pointers handed out
    // earlier are no longer valid.
    sharedSlot() = nullptr;
}

engine::Dict* IQDictionaryHelper::getSubDictionary(const engine::Dict* dict, const std::string& key) {
    return dict ? dict->dict(key) : nullptr;
}

engine::List* IQDictionaryHelper::getArrayValue(const engine::Dict* dict, const std::string& key) {
    return dict ? dict->list(key) : nullptr;
}

engine::Counted* IQDictionaryHelper::checkObjectExist(const engine::Dict* dict, const std::string& key) {
    return dict ? dict->get(key) : nullptr;
}

// A missing key and a stored zero both give 0; checkObjectExist tells them apart.
int IQDictionaryHelper::getIntValue(const engine::Dict* dict, const std::string& key) {
    return objectToIntValue(checkObjectExist(dict, key));
}

float IQDictionaryHelper::getFloatValue(const engine::Dict* dict, const std::string& key) {
    return objectToFloatValue(checkObjectExist(dict, key));
}

engine::Str* IQDictionaryHelper::getStringValue(const engine::Dict* dict, const std::string& key) {
    return dict ? dict->str(key) : nullptr;
}

bool IQDictionaryHelper::getBooleanValue(const engine::Dict* dict, const std::string& key) {
    return getIntValue(dict, key) != 0;
}

int IQDictionaryHelper::objectToIntValue(const engine::Counted* object) {
    // The cast only satisfies the conversion's parameter type; the object is just read. Anything
    // that is not a Str, null included, ends as 0.
    const engine::Str* s = engine::as<engine::Str>(const_cast<engine::Counted*>(object));
    return s ? s->intValue() : 0;
}

float IQDictionaryHelper::objectToFloatValue(const engine::Counted* object) {
    const engine::Str* s = engine::as<engine::Str>(const_cast<engine::Counted*>(object));
    return s ? s->floatValue() : 0.0f;
}

// This is a type check, not a conversion: the same object comes back, or null if it is of another
// type.
engine::Str* IQDictionaryHelper::objectToStringValue(engine::Counted* object) {
    return engine::as<engine::Str>(object);
}

bool IQDictionaryHelper::objectToBooleanValue(const engine::Counted* object) { return objectToIntValue(object) != 0; }

engine::List* IQDictionaryHelper::objectToCCArray(engine::Counted* object) { return engine::as<engine::List>(object); }

std::string IQDictionaryHelper::getStringValue_json(const rapidjson::Value& value, const std::string& key,
                                                    const std::string& def) {
    return stringOr(member(value, key), def);
}

int IQDictionaryHelper::getIntValue_json(const rapidjson::Value& value, const std::string& key, int def) {
    return intOr(member(value, key), def);
}

float IQDictionaryHelper::getFloatValue_json(const rapidjson::Value& value, const std::string& key, float def) {
    return floatOr(member(value, key), def);
}

bool IQDictionaryHelper::getBooleanValue_json(const rapidjson::Value& value, const std::string& key, bool def) {
    return boolOr(member(value, key), def);
}

int IQDictionaryHelper::getArrayCount_json(const rapidjson::Value& value, const std::string& key, int def) {
    const rapidjson::Value& array = member(value, key);
    // The default means "no array here"; an empty array gives 0. Sizes beyond the int range are
    // capped so that the count cannot turn negative.
    if (!array.IsArray()) return def;
    return array.Size() > rapidjson::SizeType(INT_MAX) ? INT_MAX : int(array.Size());
}

std::string IQDictionaryHelper::getStringValueFromArray_json(const rapidjson::Value& value, const std::string& key,
                                                             int index, const std::string& def) {
    // A missing key, a value that is no array and an index out of range all end in the default.
    // For {"a": [5, "x"]}, key "a" and index 1 give "x", while index 0 gives the default because 5
    // is no string.
    return stringOr(element(member(value, key), index), def);
}

int IQDictionaryHelper::getIntValueFromArray_json(const rapidjson::Value& value, const std::string& key, int index,
                                                  int def) {
    return intOr(element(member(value, key), index), def);
}

float IQDictionaryHelper::getFloatValueFromArray_json(const rapidjson::Value& value, const std::string& key, int index,
                                                      float def) {
    return floatOr(element(member(value, key), index), def);
}

bool IQDictionaryHelper::getBoolValueFromArray_json(const rapidjson::Value& value, const std::string& key, int index,
                                                    bool def) {
    return boolOr(element(member(value, key), index), def);
}

const rapidjson::Value& IQDictionaryHelper::getSubDictionary_json(const rapidjson::Value& value, int index) {
    // The reference points into the caller's JSON tree, or to the shared null, so it must not be
    // used after that tree is changed or destroyed.
    return element(value, index);
}

const rapidjson::Value& IQDictionaryHelper::getSubDictionary_json(const rapidjson::Value& value, const std::string& key,
                                                                  int index) {
    return element(member(value, key), index);
}

const rapidjson::Value& IQDictionaryHelper::getDictionaryFromArray_json(const rapidjson::Value& value,
                                                                        const std::string& key, int index) {
    return element(member(value, key), index);
}

const rapidjson::Value& IQDictionaryHelper::getSubDictionary_json(const rapidjson::Value& value,
                                                                  const std::string& key) {
    // Despite the name, a member of any type is returned, so callers still need to check what they
    // got.
    return member(value, key);
}

bool IQDictionaryHelper::checkObjectExist_json(const rapidjson::Value& value) { return !value.IsNull(); }

bool IQDictionaryHelper::checkObjectExist_json(const rapidjson::Value& value, int index) {
    // Tests the position only: an element holding null counts as present here, whereas the
    // overload by key treats a null member as absent.
    return value.IsArray() && index >= 0 && rapidjson::SizeType(index) < value.Size();
}

bool IQDictionaryHelper::checkObjectExist_json(const rapidjson::Value& value, const std::string& key) {
    return !member(value, key).IsNull();
}
