#pragma once
// Texts for the user pass through the controller in German, the program's source language; the
// front end shows them in the user's language. The German text is the key under which the
// translation files (translations/*.ts) hold it, in the context kTextContext.

namespace controller
{

// The context of the controller's texts in the translation files: the class that uses them.
inline constexpr const char* kTextContext = "controller::Window";

// Marks a German text for the translation tools; the text itself is unchanged.
#define VELTRANO_TEXT(text) text

} // namespace controller
