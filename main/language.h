#pragma once
// The languages of the window. German is the program's source language; every translation file
// translations/veltrano_XX.ts is compiled into the program and adds the language XX, with no
// change of code. A change of language reaches every window at once as a LanguageChange event.

#include <QLocale>
#include <QString>
#include <QStringList>

namespace language
{

// The codes of the languages the program speaks, German ("de") first.
QStringList available();

// A language's name in itself ("Deutsch", "English"), as its translation file gives it.
QString name(const QString& code);

// The language to start in: "--lang XX" or "--lang=XX" among the arguments, else the environment
// variable VELTRANO_LANG, else the first of the system's languages that the program speaks, else
// German.
QString startLanguage(const QStringList& arguments);

// Puts the program into a language: its own texts, Qt's dialogs (from Qt's translations, where
// the system has them) and the form of numbers.
void apply(const QString& code);

// Qt's own texts (the buttons and labels of its dialogs) in the given language, from the
// translations installed with Qt; a later call replaces the texts of an earlier one. False, and
// the texts in force stay, if Qt has no translation for it.
bool useQtTexts(const QLocale& language);

// A text of the program in a language it speaks, without putting the program into that language
// (also before the application object exists); the German text where it has no translation.
QString translate(const QString& code, const char* context, const char* german);

// The language the program is in now.
QString current();

} // namespace language
