#pragma once
// What all pictures share: the typeface, German number text, text layout that must fit, saving.

#include <QFont>
#include <QImage>
#include <QString>
#include <stdexcept>

namespace pictures
{

// Anything that would make a picture wrong (a missing font, text that does not fit, a file that
// cannot be written) stops the generator with a message instead of writing a flawed picture.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Liberation Sans at a pixel size: installed from fonts-liberation2 by scripts/install-deps.sh,
// so every machine that regenerates the pictures draws the same letters. Throws if the family
// is missing, rather than letting Qt substitute another face.
QFont textFont(double pixelSize, bool bold = false);

// A number as German text: decimal comma, a true minus sign (U+2212).
QString germanNumber(double value, int decimals);

// A white picture of the size.
QImage whitePicture(int width, int height);

// The pixel width of a one-line text; throws if it exceeds maxWidth.
double checkedWidth(const QFont& font, const QString& text, double maxWidth, const QString& what);

// Writes dir/name as 8-bit RGB PNG without alpha; throws on failure.
void savePng(const QImage& picture, const QString& dir, const QString& name);

} // namespace pictures
