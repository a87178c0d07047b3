#pragma once
// The names of the notifications the game posts and observes (engine::Notifications), declared
// once: a poster and its observers use the same constant.
namespace notification {

// Posted by the Java side's answers (Ostrel), each after its text is stored.
inline constexpr const char* LifeUpdated = "LIFE_UPDATED";
inline constexpr const char* ErrorResponse = "ERROR_RESPONSE";
inline constexpr const char* NewMessage = "New_Message";  // a push message arrived
inline constexpr const char* FbPickerAllFriends = "FBPICKERALLFRIENDS_DATA_JSON";
inline constexpr const char* GameUserData = "GAME_USER_DATA";
inline constexpr const char* GplusUserData = "GPUSERDATA_JSON";
inline constexpr const char* CanonicalIds = "CANONICAL_IDS";
inline constexpr const char* FbUserData = "FBUSERDATA_JSON";
inline constexpr const char* QorUserData = "USER_DATA_JSON";
inline constexpr const char* FbRequestData = "FB_REQUEST_DATA_GOT";
inline constexpr const char* FbInAppFriends = "FBINAPPFRIENDS_DATA_JSON";
inline constexpr const char* FbAllFriends = "FBALLFRIENDS_DATA_JSON";
inline constexpr const char* GplusInAppFriends = "GPINAPPFRIENDS_DATA_JSON";
inline constexpr const char* GplusAllFriends = "GPALLFRIENDS_DATA_JSON";

// A purchase was credited (PurchaseDelivery); the store refreshes.
inline constexpr const char* BuyDone = "buyDone";

// The app's life cycle: the engine posts these texts when the app goes to the background and
// the surface entry when it comes back.
inline constexpr const char* ComeToBackground = "event_come_to_background";
inline constexpr const char* ComeToForeground = "event_come_to_foreground";

}  // namespace notification
