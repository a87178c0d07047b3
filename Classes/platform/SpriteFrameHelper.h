#pragma once
// Puts one named frame of a sprite sheet into the frame cache, so that a sprite can be made from
// that frame name without registering the sheet's other frames.

// `frameName` is the frame's key in the sheet and the name it is cached under; `sheetPath` is
// the sheet's property list, relative to the app's resources. A frame already cached under that
// name is never replaced.
void addFrameFromPlist(const char* frameName, const char* sheetPath);
