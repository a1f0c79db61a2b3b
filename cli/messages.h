// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// veltrano-curve's messages: its texts (cli/texts.h) in the user's language, and a message as the
// one printable line it writes on standard error.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace cli
{

// One of the texts in the language LANGUAGE, LC_ALL, LC_MESSAGES or LANG names (the first that is
// set); German where it has no translation.
std::string tr(const char* german);
// The same with its placeholders filled in.
std::string tr(const char* german, std::initializer_list<std::string_view> args);

// The length of the UTF-8 sequence at the start of s, or 0 if none starts there: no lone
// continuation byte, no overlong form, no surrogate, nothing beyond U+10FFFF.
std::size_t utf8Length(std::string_view s);

// The message as one printable line, whatever the arguments held: control characters (C0, DEL
// and C1, line separators and bidirectional controls) and bytes that are no UTF-8 are written as
// escapes, and so is the backslash, so that an escape in the line always stands for a character
// of the input.
std::string printable(std::string_view message);

// "veltrano-curve: message" on standard error, as one printable line.
void complain(std::string_view message);

} // namespace cli
