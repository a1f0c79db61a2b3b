#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace language
{

namespace
{

constexpr const char* kSource = "de";
const QString kCompiled = QStringLiteral(":/translations");

// The language's name, in itself: every translation file translates it.
const char* const kNameContext = "Language";
const char* const kOwnName = QT_TRANSLATE_NOOP("Language", "Deutsch");

QString compiledFile(const QString& code)
{
    return kCompiled + QStringLiteral("/veltrano_") + code + QStringLiteral(".qm");
}

// The translators in force; none under German, but Qt's own German texts.
std::unique_ptr<QTranslator> g_program;
std::unique_ptr<QTranslator> g_qt;

void removeQtTexts()
{
    if (g_qt)
        QCoreApplication::removeTranslator(g_qt.get());
    g_qt.reset();
}
QString g_current = QString::fromLatin1(kSource);

} // namespace

QStringList available()
{
    QStringList codes{QString::fromLatin1(kSource)};
    const QStringList files =
        QDir(kCompiled).entryList({QStringLiteral("veltrano_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        codes << file.mid(9, file.size() - 9 - 3); // "veltrano_" XX ".qm"
    return codes;
}

QString name(const QString& code) { return translate(code, kNameContext, kOwnName); }

QString translate(const QString& code, const char* context, const char* german)
{
    QTranslator translator;
    if (code != QLatin1String(kSource) && translator.load(compiledFile(code))) {
        const QString translated = translator.translate(context, german);
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(german);
}

QString startLanguage(const QStringList& arguments)
{
    const QStringList codes = available();
    const auto spoken = [&codes](const QString& wanted) {
        const QString code = wanted.left(2).toLower(); // "en_GB", "en-US" and "en" alike
        return codes.contains(code) ? code : QString();
    };
    for (qsizetype i = 1; i < arguments.size(); ++i) { // "--lang en" or "--lang=en"
        QString wanted;
        if (arguments[i] == QLatin1String("--lang") && i + 1 < arguments.size())
            wanted = arguments[i + 1];
        else if (arguments[i].startsWith(QLatin1String("--lang=")))
            wanted = arguments[i].mid(7);
        if (const QString code = spoken(wanted); !code.isEmpty())
            return code;
    }
    if (const QString code = spoken(qEnvironmentVariable("VELTRANO_LANG")); !code.isEmpty())
        return code;
    for (const QString& system : QLocale::system().uiLanguages())
        if (const QString code = spoken(system); !code.isEmpty())
            return code;
    return QString::fromLatin1(kSource);
}

void apply(const QString& code)
{
    // Numbers in the language's form: b and lambda with its decimal separator. It stands before
    // the windows hear of the change.
    const QLocale locale =
        code == QLatin1String(kSource) ? QLocale(QLocale::German, QLocale::Germany) : QLocale(code);
    QLocale::setDefault(locale);
    if (g_program)
        QCoreApplication::removeTranslator(g_program.get());
    g_program.reset();
    // Qt's own texts are English where it has none for the language.
    if (!useQtTexts(locale))
        removeQtTexts();
    auto program = std::make_unique<QTranslator>();
    if (code != QLatin1String(kSource) && program->load(compiledFile(code)))
        g_program = std::move(program);
    g_current = g_program || code == QLatin1String(kSource) ? code : QString::fromLatin1(kSource);
    // Every installation and removal tells every window of the change.
    if (g_program)
        QCoreApplication::installTranslator(g_program.get());
}

bool useQtTexts(const QLocale& language)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    removeQtTexts();
    g_qt = std::move(translator);
    QCoreApplication::installTranslator(g_qt.get());
    return true;
}

QString current() { return g_current; }

} // namespace language
