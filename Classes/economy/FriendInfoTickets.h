#pragma once
// One friend of the tickets pop-up's ask-friends list (and of its daily cache). Copied by value.
#include "economy/FriendRecord.h"

class FriendInfoTickets : public FriendRecord {};
