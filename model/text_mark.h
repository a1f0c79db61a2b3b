// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Marks a German text for the translation tools (scripts/update-translations.sh reads it as Qt's
// QT_TR_NOOP); the text itself is unchanged. What shows the text translates it, in the context of
// the namespace or class that holds it.

#define VELTRANO_TEXT(text) text
