#pragma once
// What all pictures share: the typeface, German number text, text layout that must fit, saving.

#include <QFont>
#include <QImage>
#include <QString>
#include <QTextDocument>
#include <memory>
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

// A rich-text block (HTML subset) laid out to a width in the given font; throws if it needs more
// than maxHeight pixels, so an overflowing column never reaches a picture unnoticed.
std::unique_ptr<QTextDocument> layoutText(const QString& html, const QFont& font, double width,
                                          double maxHeight, const QString& what);

// The pixel width of a one-line text; throws if it exceeds maxWidth.
double checkedWidth(const QFont& font, const QString& text, double maxWidth, const QString& what);

// Writes dir/name as 8-bit RGB PNG without alpha; throws on failure.
void savePng(const QImage& picture, const QString& dir, const QString& name);

} // namespace pictures
