#pragma once
// The one way JSON text from the Java side (the exports' answers, the push messages) is parsed.
// The text is untrusted: it is refused beyond a size cap, and it is parsed iteratively, so
// nesting as deep as the text allows uses heap, not the stack.
#include <cstddef>
#include <string>

#include <rapidjson/document.h>

// Generous for a friend list of thousands of records; the HTTP body cap is the same.
constexpr size_t kMaxJavaJsonBytes = size_t(8) << 20;

// Parses `text` into `doc`. On a failure: false and `error` says why (rapidjson's text, or the
// size over the cap); the caller logs it in its own words.
bool parseJavaJson(const std::string& text, rapidjson::Document& doc, std::string& error);
