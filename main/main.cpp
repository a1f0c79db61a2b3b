#include "Unit1.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TForm1 form; // sets Form1, builds the window from its stored layout, runs FormCreate
    form.showMaximized();
    return app.exec();
}
