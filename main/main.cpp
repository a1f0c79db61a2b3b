#include "Unit1.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The window says when the program may end: when it is closed and no transit run is on
    // the stack any more.
    QApplication::setQuitOnLastWindowClosed(false);
    TForm1 form; // sets Form1, builds the window from its stored layout, runs FormCreate
    QObject::connect(&form, &TForm1::programEndRequested, &app, &QCoreApplication::quit);
    form.showMaximized();
    return app.exec();
}
