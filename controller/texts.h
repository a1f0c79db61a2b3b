#pragma once
// Texts for the user pass through the controller in German, the program's source language; the
// front end shows them in the user's language. The German text is the key under which the
// translation files (translations/*.ts) hold it, in the context kTextContext: every text is a
// constant in controller::texts, so that the translation tools file it there.

#include "model/text_mark.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace controller
{

// The context of the controller's texts in the translation files: the namespace that holds them.
inline constexpr const char* kTextContext = "controller::texts";

namespace texts
{

inline constexpr const char* kCurveStillGrowing =
    VELTRANO_TEXT("Die Kurve wächst noch. Speichern geht, wenn der Lauf zu Ende ist oder "
                  "angehalten wurde („Pause“).");
inline constexpr const char* kNothingToSave =
    VELTRANO_TEXT("Das Kurvenfeld enthält noch keine Kurve; es wurde nichts gespeichert. START "
                  "zeichnet eine.");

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

} // namespace texts

} // namespace controller
