#pragma once

#include <cstdio>
#include <string>

namespace mapsmith {

// The exit status of a command that could not do its work.
inline constexpr int kCommandFailed = 1;

// Reports "mapsmith: <where>: <reason>" on `err`; returns kCommandFailed.
int reportFailure(std::FILE* err, const std::string& where, const std::string& reason);

}  // namespace mapsmith
