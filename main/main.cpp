// SPDX-License-Identifier: GPL-3.0-or-later
// The program start: the application object, the window, the event loop.

#include "Unit1.h"
#include "axes_layer.h"
#include "command_line.h"
#include "language.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace
{

constexpr const char* kNoScreen =
    "veltrano: Es konnte kein Bildschirm geöffnet werden. Starten Sie das Programm auf einer "
    "grafischen Arbeitsoberfläche (für Tests ohne Bildschirm: QT_QPA_PLATFORM=offscreen).\n";

// A message that arrived while the application object was being built, with copies of its
// context's texts (each may be absent).
struct HeldMessage {
    QtMsgType type;
    int line;
    std::optional<std::string> file;
    std::optional<std::string> function;
    std::optional<std::string> category;
    QString text;
};

std::optional<std::string> copied(const char* s)
{
    return s ? std::optional<std::string>(s) : std::nullopt;
}

const char* original(const std::optional<std::string>& s) { return s ? s->c_str() : nullptr; }

std::vector<HeldMessage> heldMessages;

// While the application object is built, Qt's messages wait here. The one fatal message Qt gives
// there is that no platform plugin could open a screen (no DISPLAY, a DISPLAY without a server,
// an unknown QT_QPA_PLATFORM); Qt would abort after it, with English hints about reinstalling.
// The user gets one German line and status 1 instead, and the held hints are dropped.
void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fputs(kNoScreen, stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldMessages.push_back({type, context.line, copied(context.file), copied(context.function),
                            copied(context.category), text});
}

// The call is read before a screen is opened: --help, --version and a wrong call answer on any
// terminal, with or without one.
std::optional<int> answerCall(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString messages = language::startLanguage(arguments);
    const command_line::Call call = command_line::read(arguments, language::available(), messages);
    switch (call.action) {
    case command_line::Action::Run:
        return std::nullopt;
    case command_line::Action::Help:
    case command_line::Action::Version: {
        const QByteArray text =
            (call.action == command_line::Action::Help ? command_line::usage(messages)
                                                       : command_line::version())
                .toLocal8Bit();
        const bool written = std::fwrite(text.data(), 1, static_cast<std::size_t>(text.size()),
                                         stdout) == static_cast<std::size_t>(text.size()) &&
                             std::fflush(stdout) == 0;
        return written ? command_line::kExitOk : 1;
    }
    case command_line::Action::Error:
        std::fputs(("veltrano: " + call.error + u'\n').toLocal8Bit().constData(), stderr);
        return command_line::kExitUsage;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    if (const std::optional<int> status = answerCall(argc, argv))
        return *status;
    const QtMessageHandler handler = qInstallMessageHandler(holdMessage);
    QApplication app(argc, argv);
    qInstallMessageHandler(handler);
    for (const HeldMessage& m : heldMessages)
        handler(m.type,
                QMessageLogContext(original(m.file), m.line, original(m.function),
                                   original(m.category)),
                m.text);
    heldMessages.clear();
    language::apply(language::startLanguage(QCoreApplication::arguments()));

    // The window says when the program may end: when it is closed and no transit run is on
    // the stack any more.
    QApplication::setQuitOnLastWindowClosed(false);
    TForm1 form; // sets Form1, builds the window from its stored layout, runs FormCreate
    QObject::connect(&form, &TForm1::programEndRequested, &app, &QCoreApplication::quit);
    rememberAxes(*form.ui.CheckBox2);
    form.showMaximized();
    const int status = app.exec();
    keepAxes(*form.ui.CheckBox2);
    return status;
}
