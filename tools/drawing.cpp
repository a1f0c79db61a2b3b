#include "tools/drawing.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImageWriter>
#include <cmath>

namespace pictures
{

namespace
{
const QString kFamily = QStringLiteral("Liberation Sans");
}

QFont textFont(double pixelSize, bool bold)
{
    if (!QFontDatabase::families().contains(kFamily))
        throw Failure("font family '" + kFamily.toStdString() +
                      "' is not installed (package fonts-liberation2)");
    QFont f(kFamily);
    f.setPixelSize(static_cast<int>(std::nearbyint(pixelSize)));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QString germanNumber(double value, int decimals)
{
    // Rounding first keeps "-0,0" from appearing for tiny negative values.
    const double scale = std::pow(10.0, decimals);
    double rounded = std::nearbyint(value * scale) / scale;
    if (rounded == 0)
        rounded = 0;
    QString text = QString::number(std::abs(rounded), 'f', decimals);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    if (rounded < 0)
        text.prepend(QChar(0x2212));
    return text;
}

QImage whitePicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

double checkedWidth(const QFont& font, const QString& text, double maxWidth, const QString& what)
{
    const double width = QFontMetricsF(font).horizontalAdvance(text);
    if (width > maxWidth)
        throw Failure(QStringLiteral("%1: '%2' needs %3 px, only %4 px are free")
                          .arg(what, text)
                          .arg(width, 0, 'f', 1)
                          .arg(maxWidth, 0, 'f', 1)
                          .toStdString());
    return width;
}

void savePng(const QImage& picture, const QString& dir, const QString& name)
{
    const QString path = QDir(dir).filePath(name);
    QImageWriter writer(path, "png");
    if (!writer.write(picture.convertToFormat(QImage::Format_RGB888)))
        throw Failure("cannot write " + path.toStdString() + ": " +
                      writer.errorString().toStdString());
}

} // namespace pictures
