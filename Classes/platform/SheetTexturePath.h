#pragma once
#include <string>

// The texture of a sheet that names none: the sheet's path with everything from its last "."
// (in the file name) replaced by ".png"; ".png" is appended when the file name has no ".".
std::string sheetTexturePath(const std::string& sheetPath);
