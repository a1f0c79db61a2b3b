// veltrano-pictures OUTDIR: draws the ten comparison plots and the icons anew and writes them into
// OUTDIR (make pictures: OUTDIR = assets): the comparison plots as SVG, in German and in OUTDIR/XX
// for every translation XX, the icons as PNG. Needs no display; run it with
// QT_QPA_PLATFORM=offscreen.

#include "tools/drawing.h"
#include "tools/pages.h"
#include "tools/plots.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: veltrano-pictures OUTDIR\n", stderr);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "veltrano-pictures: cannot create %s\n", argv[1]);
        return 1;
    }
    try {
        pictures::drawComparisonPlots(dir);
        pictures::drawIcons(dir);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "veltrano-pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
