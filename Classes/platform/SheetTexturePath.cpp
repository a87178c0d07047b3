/*
 * Derives the texture path by text alone; "a.b/c" becomes "a.b/c.png" because that dot belongs to
 * a folder.
 */
#include "platform/SheetTexturePath.h"

std::string sheetTexturePath(const std::string& sheetPath) {
    const size_t slash = sheetPath.find_last_of('/');
    const size_t dot = sheetPath.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return sheetPath + ".png";
    return sheetPath.substr(0, dot) + ".png";
}
