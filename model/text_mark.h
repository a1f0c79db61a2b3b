// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Marks a German text for the translation tools (scripts/update-translations.sh reads it as Qt's
// QT_TR_NOOP); the text itself is unchanged. What shows the text translates it, in the context of
// the namespace or class that holds it, and fills in its placeholders with model::texts::fill.

#include <initializer_list>
#include <string>
#include <string_view>

#define VELTRANO_TEXT(text) text

namespace model::texts
{

// A translated text with its placeholders %1 … %9 replaced by the arguments, in one pass (an
// argument that holds "%2" stays as it is).
inline std::string fill(std::string_view text, std::initializer_list<std::string_view> args)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const auto index = static_cast<std::size_t>(next - '1');
        if (text[i] == '%' && next >= '1' && next <= '9' && index < args.size()) {
            out += *(args.begin() + index);
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace model::texts
