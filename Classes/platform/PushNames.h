#pragma once
// The member names of the challenge push messages, declared once: the message a challenge sends,
// the members every received message carries (each kept as a text value of a challenge record
// under the same key) and the record's own flag.
namespace push {

// Members of a sent challenge only.
inline constexpr const char* MessageType = "mtype";
inline constexpr const char* Title = "title";
inline constexpr const char* Message = "message";

// Members of a sent and a received challenge, the keys of a challenge record.
inline constexpr const char* SenderName = "sendername";
inline constexpr const char* CollapseKey = "collapse_key";
inline constexpr const char* MapId = "mapid";
inline constexpr const char* TargetScore = "targetscore";
inline constexpr const char* ChallengeType = "challengetype";
inline constexpr const char* SenderFbId = "senderfbid";
inline constexpr const char* Ball = "ball";
inline constexpr const char* FbImageUrl = "fbimgurl";
inline constexpr const char* Timestamp = "timestamp";
inline constexpr const char* BallDiff = "balldiff";
inline constexpr const char* RunDiff = "rundiff";
inline constexpr const char* PlayerLevel = "playerlevel";

// The record's flag beside the message's members ("false" when received).
inline constexpr const char* IsDirty = "isDirty";

}  // namespace push
