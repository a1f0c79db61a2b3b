// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/messages.h"

#include "cli_translations.h"
#include "model/text_mark.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace cli
{

namespace
{

using veltrano_curve::kLanguages;
using veltrano_curve::TranslatedLanguage;
using veltrano_curve::Translation;

constexpr std::string_view kProgram = "veltrano-curve";

// The language of the messages: the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set
// names it ("en_GB.UTF-8", "en:de"); a language without a translation file, and none at all, is
// German.
const TranslatedLanguage* chosenLanguage()
{
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0')
            continue;
        const std::string_view setting(value);
        const std::string_view code = setting.substr(0, setting.find_first_of("_.@:"));
        for (const TranslatedLanguage* l = kLanguages; l->code != nullptr; ++l)
            if (code == l->code)
                return l;
        return nullptr;
    }
    return nullptr;
}

// Characters that break a line or reorder what a terminal shows without being seen themselves:
// the line and paragraph separators, the Arabic letter mark, the left-to-right and right-to-left
// marks, and the embeddings, overrides and isolates of bidirectional text (U+202E turns a name
// round).
bool isLayoutControl(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x2028 && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

// The code point of a valid UTF-8 sequence of the given length.
char32_t codePoint(std::string_view s, std::size_t length)
{
    const auto byte = [&s](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    if (length == 1)
        return byte(0);
    char32_t c = byte(0) & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k)
        c = (c << 6) | (byte(k) & 0x3F);
    return c;
}

} // namespace

std::string tr(const char* german)
{
    static const TranslatedLanguage* const language = chosenLanguage();
    if (language != nullptr)
        for (const Translation* t = language->texts; t->source != nullptr; ++t)
            if (std::strcmp(t->source, german) == 0)
                return t->text;
    return german;
}

std::string tr(const char* german, std::initializer_list<std::string_view> args)
{
    return model::texts::fill(tr(german), args);
}

std::size_t utf8Length(std::string_view s)
{
    const auto byte = [&s](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80; // the range of the second byte
    unsigned char high = 0xBF;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (s.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(k) < 0x80 || byte(k) > 0xBF)
            return 0;
    return length;
}

std::string printable(std::string_view message)
{
    std::string line;
    char hex[8];
    for (std::size_t k = 0; k < message.size();) {
        const auto c = static_cast<unsigned char>(message[k]);
        const std::size_t length = utf8Length(message.substr(k));
        if (c == '\\') {
            line += "\\\\";
        } else if (c == '\n') {
            line += "\\n";
        } else if (c == '\r') {
            line += "\\r";
        } else if (c == '\t') {
            line += "\\t";
        } else if (length == 0 || c < 0x20 || c == 0x7F) {
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            line += hex;
        } else if (const char32_t point = codePoint(message.substr(k), length);
                   (point >= 0x80 && point < 0xA0) || isLayoutControl(point)) {
            std::snprintf(hex, sizeof hex, "\\u%04x", static_cast<unsigned>(point));
            line += hex;
        } else {
            line.append(message, k, length);
        }
        k += length == 0 ? 1 : length;
    }
    return line;
}

void complain(std::string_view message)
{
    const std::string line = printable(message);
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(kProgram.size()), kProgram.data(),
                 line.c_str());
}

} // namespace cli
