#include "platform/friendInAppPerson.h"

// Every field, the lists included, is copied and freed with the record.
friendInAppPerson::friendInAppPerson() = default;
friendInAppPerson::friendInAppPerson(const friendInAppPerson& other) = default;
friendInAppPerson& friendInAppPerson::operator=(const friendInAppPerson& other) = default;
friendInAppPerson::~friendInAppPerson() = default;
