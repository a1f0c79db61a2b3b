#pragma once
// The window's command line: --help and --version print and end the program, --lang chooses the
// language, the toolkit's own options (-platform, -style, -display, ...) pass through to it;
// anything else is refused with one line. It is read before the toolkit opens a screen, so that
// --help and a wrong call answer without one.

#include <QString>
#include <QStringList>

namespace command_line
{

// Exit statuses: as a call that did its work, and as one that was wrong.
inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 2;

enum class Action { Run, Help, Version, Error };

struct Call {
    Action action = Action::Run;
    QString language; // the code given with --lang; empty if none was
    QString error;    // what is wrong with the call, in one line without the program's name
};

// Reads the arguments (the program's name first) against the codes of the languages the program
// speaks. The messages are in the language `messages` (a code of `languages`, German otherwise).
Call read(const QStringList& arguments, const QStringList& languages, const QString& messages);

// The usage (--help) and the version line (--version), each ending in a newline.
QString usage(const QString& messages);
QString version();

} // namespace command_line
