#pragma once
// One friend of the gift pop-up's send list (and of its daily cache). Copied by value.
#include "economy/FriendRecord.h"

class FriendInfo : public FriendRecord {};
