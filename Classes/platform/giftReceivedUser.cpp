/*
 * Copying duplicates the three strings, so a copy stays valid after its source is gone.
 */
#include "platform/giftReceivedUser.h"

giftReceivedUser::giftReceivedUser() = default;
giftReceivedUser::giftReceivedUser(const giftReceivedUser& other) = default;
giftReceivedUser& giftReceivedUser::operator=(const giftReceivedUser& other) = default;
giftReceivedUser::~giftReceivedUser() = default;
