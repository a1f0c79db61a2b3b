// The window's saved view picture after a known run, for the page's test that compares the
// page's with it: the window on the offscreen platform, the information page closed, an example
// chosen (and its measured data shown) if asked, one run at "sofort". Or, with --illustration,
// the information page's framed star N as the window paints it at SCALE pixels to a layout pixel.
//   veltrano-window-picture OUT.png [--example N [--measured]]
//   veltrano-window-picture OUT.png --illustration N SCALE

#include "Unit1.h"
#include "controller/control_table.h"
#include "language.h"
#include "textpages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLocale>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int n = static_cast<int>(args.size());
    const bool example = n >= 4 && args[2] == QLatin1String("--example");
    const bool measured = example && n == 5 && args[4] == QLatin1String("--measured");
    const bool illustration = n == 5 && args[2] == QLatin1String("--illustration");
    if (n < 2 || (n > 2 && !example && !illustration) || (n == 5 && !measured && !illustration) ||
        n > 5) {
        std::fputs("usage: veltrano-window-picture OUT.png [--example N [--measured]]\n"
                   "       veltrano-window-picture OUT.png --illustration N SCALE\n",
                   stderr);
        return 2;
    }
    language::apply(QStringLiteral("de"));
    TForm1 form(controller::Tempo::Sofort);
    // Large enough for the layout unscaled (the offscreen screen is smaller), as the window's
    // tests show it.
    form.resize(1200, 800);
    form.show();
    QCoreApplication::processEvents();
    if (illustration) {
        for (const TextPageWidget* page : form.findChildren<TextPageWidget*>())
            if (page->page() == TextPageWidget::Information)
                return page->illustration(args[3].toInt(), args[4].toInt()).save(args[1], "PNG")
                           ? 0
                           : 1;
        return 1;
    }
    controller::Window& w = form.behaviour;
    w.clicked(controller::Control::CloseInformation);
    if (example) {
        form.findChild<QAbstractButton*>(
                controller::controlName(controller::radioButton(args[3].toInt())))
            ->click();
        if (measured)
            w.clicked(controller::Control::ShowMeasured);
    }
    w.clicked(controller::Control::Start);
    QCoreApplication::processEvents();
    return form.viewPicture().save(args[1], "PNG") ? 0 : 1;
}
