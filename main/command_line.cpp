#include "command_line.h"

#include "language.h"

#include <QCoreApplication>
#include <array>

namespace command_line
{

namespace
{

const char* const kContext = "CommandLine";

const char* const kUsage = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Aufruf: veltrano [--lang SPRACHE]\n"
    "        veltrano --help | --version\n"
    "\n"
    "Zeigt in einem Fenster, wie ein Planet, der vor einem rotierenden Stern vorbeizieht,\n"
    "die gemessene Radialgeschwindigkeit des Sterns verändert.\n"
    "\n"
    "  --lang SPRACHE  die Sprache des Fensters: %1 (Vorgabe: VELTRANO_LANG, sonst\n"
    "                  die Sprache des Systems, sonst de)\n"
    "  --help          zeigt diesen Text\n"
    "  --version       zeigt die Version\n"
    "\n"
    "Die Angaben des Qt-Toolkits (-platform, -style, -display, ...) gelten wie gewohnt.\n"
    "Rückgabewert: 0, wenn das Fenster geschlossen wurde; 1, wenn kein Bildschirm\n"
    "geöffnet werden konnte; 2 bei einem fehlerhaften Aufruf.\n");
const char* const kUnknown =
    QT_TRANSLATE_NOOP("CommandLine", "unbekannte Angabe „%1“ (--help zeigt den Aufruf)");
const char* const kNoLanguage = QT_TRANSLATE_NOOP("CommandLine", "zu --lang fehlt die Sprache");
const char* const kUnknownLanguage =
    QT_TRANSLATE_NOOP("CommandLine", "die Sprache „%1“ gibt es nicht; möglich sind %2");

// The toolkit's own options, with a value after them or without one; each may also be written
// with two dashes, and those with a value as -option=value.
constexpr std::array kToolkitWithValue{"platform",
                                       "platformpluginpath",
                                       "platformtheme",
                                       "plugin",
                                       "qwindowgeometry",
                                       "qwindowtitle",
                                       "qwindowicon",
                                       "session",
                                       "display",
                                       "geometry",
                                       "title",
                                       "icon",
                                       "name",
                                       "style",
                                       "stylesheet",
                                       "qmljsdebugger"};
constexpr std::array kToolkitAlone{"reverse", "widgetcount", "nograb", "dograb", "sync"};

QString tr(const QString& messages, const char* german)
{
    return language::translate(messages, kContext, german);
}

// The code of a language the program speaks that `wanted` names ("en", "en_GB", "en-US"), or none.
QString spoken(const QString& wanted, const QStringList& languages)
{
    if (wanted.size() != 2 && (wanted.size() < 3 || (wanted[2] != u'_' && wanted[2] != u'-')))
        return {};
    const QString code = wanted.left(2).toLower();
    return languages.contains(code) ? code : QString();
}

} // namespace

Call read(const QStringList& arguments, const QStringList& languages, const QString& messages)
{
    Call call;
    const auto refuse = [&call](const QString& error) {
        call.action = Action::Error;
        call.error = error;
        return call;
    };
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            call.action = Action::Help;
            return call;
        }
        if (a == QLatin1String("--version")) {
            call.action = Action::Version;
            return call;
        }
        if (a == QLatin1String("--lang") || a.startsWith(QLatin1String("--lang="))) {
            QString wanted;
            if (a.size() > 6)
                wanted = a.mid(7);
            else if (i + 1 < arguments.size())
                wanted = arguments[++i];
            if (wanted.isEmpty())
                return refuse(tr(messages, kNoLanguage));
            call.language = spoken(wanted, languages);
            if (call.language.isEmpty())
                return refuse(tr(messages, kUnknownLanguage).arg(wanted, languages.join(u", ")));
            continue;
        }
        // The toolkit's options: "-style fusion", "--style=fusion", "-reverse".
        QString name = a.startsWith(QLatin1String("--")) ? a.mid(2) : a.mid(1);
        const bool joined = name.contains(u'=');
        name = name.section(u'=', 0, 0);
        bool known = false;
        if (a.startsWith(u'-')) {
            for (const char* option : kToolkitWithValue)
                if (name == QLatin1String(option)) {
                    known = true;
                    if (!joined)
                        ++i; // its value
                }
            for (const char* option : kToolkitAlone)
                known = known || (name == QLatin1String(option) && !joined);
        }
        if (!known)
            return refuse(tr(messages, kUnknown).arg(a));
    }
    return call;
}

QString usage(const QString& messages)
{
    return tr(messages, kUsage).arg(language::available().join(u", "));
}

QString version() { return QStringLiteral("veltrano " VELTRANO_VERSION "\n"); }

} // namespace command_line
