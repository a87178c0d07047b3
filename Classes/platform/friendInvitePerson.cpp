#include "platform/friendInvitePerson.h"

// Every field, the lists included, is copied and freed with the record.
friendInvitePerson::friendInvitePerson() = default;
friendInvitePerson::friendInvitePerson(const friendInvitePerson& other) = default;
friendInvitePerson& friendInvitePerson::operator=(const friendInvitePerson& other) = default;
friendInvitePerson::~friendInvitePerson() = default;
