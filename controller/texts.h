#pragma once
// Texts for the user pass through the controller in German, the program's source language; the
// front end shows them in the user's language. The German text is the key under which the
// translation files (translations/*.ts) hold it, in the context kTextContext: every text is a
// constant in controller::texts, so that the translation tools file it there.

#include "model/text_mark.h"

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

// Fills in a translated text's placeholders (%1 … %9).
using model::texts::fill;

} // namespace texts

} // namespace controller
