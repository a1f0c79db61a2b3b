// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text as a JSON string, for the data the build hands from the program to the web page.

#include <cstdio>
#include <string>
#include <string_view>

namespace model
{

// The text in double quotes: quotes and backslashes escaped, control characters as \uXXXX (JSON
// allows none of them raw); every other byte as it is, so UTF-8 stays UTF-8.
inline std::string jsonQuoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

} // namespace model
