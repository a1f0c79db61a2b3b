#include "tools/pages.h"

#include "tools/drawing.h"

#include <QImage>
#include <array>

namespace pictures
{

namespace
{

// The icon at 32 x 32: rows 10 to 21 carry "VE", two pixels thick, columns 7 to 25.
constexpr std::array<const char*, 12> kIconLetters{
    "##......##..#######", //
    "##......##..#######", //
    "##......##..##.....", //
    ".##....##...##.....", //
    ".##....##...##.....", //
    ".##....##...######.", //
    "..##..##....######.", //
    "..##..##....##.....", //
    "..##..##....##.....", //
    "...####.....##.....", //
    "...####.....#######", //
    "....##......#######", //
};

QImage icon32()
{
    QImage icon(32, 32, QImage::Format_RGB32);
    icon.fill(Qt::black);
    for (int i = 0; i < 32; ++i) {
        icon.setPixel(i, 0, qRgb(255, 255, 255));
        icon.setPixel(i, 31, qRgb(255, 255, 255));
        icon.setPixel(0, i, qRgb(255, 255, 255));
        icon.setPixel(31, i, qRgb(255, 255, 255));
    }
    for (int row = 0; row < int(kIconLetters.size()); ++row)
        for (int col = 0; kIconLetters[row][col] != '\0'; ++col)
            if (kIconLetters[row][col] == '#')
                icon.setPixel(7 + col, 10 + row, qRgb(255, 255, 255));
    return icon;
}

} // namespace

void drawIcons(const QString& dir)
{
    const QImage small = icon32();
    savePng(small, dir, QStringLiteral("icon32.png"));
    // The same design, every pixel four times as large, so both sizes keep the two colours.
    savePng(small.scaled(128, 128, Qt::IgnoreAspectRatio, Qt::FastTransformation), dir,
            QStringLiteral("icon128.png"));
}

} // namespace pictures
