#include "tools/pages.h"

#include "model/catalogue.h"
#include "model/picture.h"
#include "tools/comparison.h"
#include "tools/drawing.h"
#include "tools/plots.h"
#include "tools/swingmodel.h"
#include "tools/texts.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace pictures
{

namespace
{

const QColor kRule(170, 170, 170);
const QColor kFrame(110, 110, 110);
const QColor kPath(140, 140, 140);
// The planet disc of the illustrations, the dark grey of the window's planet marker.
const QColor kPlanet(46, 46, 46);

void drawDocument(QPainter& painter, const QTextDocument& doc, QPointF topLeft)
{
    painter.save();
    painter.translate(topLeft);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    doc.documentLayout()->draw(&painter, context);
    painter.restore();
}

// The largest swing of WASP 17 b's comparison curve in units of its orbital semi-amplitude K, as
// the information page quotes it.
QString wasp17SwingOverK()
{
    const model::CatalogueEntry* entry = model::findByCaption("WASP 17 b");
    if (entry == nullptr)
        throw Failure("the catalogue has no WASP 17 b");
    const swing::Params p = swing::drawnParams(*entry->published);
    const swing::Contacts c = swing::contacts(p);
    double largest = 0;
    for (int i = 0; i <= 400; ++i)
        largest = std::max(
            largest, std::abs(swing::transitSwing(p, c.first + (c.last - c.first) * i / 400)));
    return germanNumber(largest / p.kMs, 1);
}

QImage toQImage(const model::Picture& picture)
{
    return QImage(picture.data(), picture.width(), picture.height(), picture.bytesPerLine(),
                  QImage::Format_RGB888)
        .copy();
}

// One framed illustration: the square around the star's disc, scaled down, with a straight grey
// path and the planet on it. The disc centre and radius are those of the star-picture rule.
void drawStarIllustration(QPainter& painter, const QRectF& square, model::StarKind kind,
                          double planetAlongPath)
{
    const model::Picture star = model::makeStarPicture(kind);
    const QPointF centre(260, kind == model::StarKind::Plain ? 260 : 261);
    constexpr double kHalf = 212; // disc radius 200 plus a white margin
    const QRectF source(centre.x() - kHalf, centre.y() - kHalf, 2 * kHalf + 1, 2 * kHalf + 1);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(square, toQImage(star), source);

    // The path: 30 degrees upwards to the right, passing below the centre, like the start-up path.
    const double scale = square.width() / source.width();
    const QPointF c = square.topLeft() + (centre - source.topLeft()) * scale;
    const double r = 200 * scale;
    const double angle = 30 * std::numbers::pi / 180;
    const QPointF direction(std::cos(angle), -std::sin(angle));
    const QPointF normal(std::sin(angle), std::cos(angle));
    const QPointF closest = c + normal * (0.35 * r);
    painter.setClipRect(square);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kPath, 1));
    painter.drawLine(closest - direction * 2 * r, closest + direction * 2 * r);
    // The window's default planet radius, 20 pixels on a disc of 200.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPlanet);
    painter.drawEllipse(closest + direction * (planetAlongPath * r), 20 * scale, 20 * scale);
    painter.restore();
    painter.setPen(QPen(kFrame, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(square.adjusted(-0.5, -0.5, 0.5, 0.5));
}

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

void drawInformationPage(const QString& dir)
{
    constexpr int kWidth = 980;
    constexpr int kHeight = 663;
    QImage page = whitePicture(kWidth, kHeight);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const QFont titleFont = textFont(30, true);
    painter.setFont(titleFont);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, 14, kWidth, 40), Qt::AlignHCenter | Qt::AlignVCenter,
                     QStringLiteral("Veltrano Effekt"));
    painter.setPen(QPen(kRule, 1));
    painter.drawLine(QPointF(30, 64.5), QPointF(kWidth - 30, 64.5));

    constexpr double kColumnTop = 72;
    constexpr double kColumnWidth = 440;
    constexpr double kLeftX = 36;
    constexpr double kRightX = kWidth - 36 - kColumnWidth;
    constexpr double kBottom = kHeight - 12;

    // Two framed illustrations side by side in the lower right, captions beneath them.
    constexpr double kSquare = 125;
    constexpr double kGap = 20;
    constexpr double kCaptionHeight = 18;
    const double squareTop = kBottom - kCaptionHeight - kSquare;
    const double firstLeft = kRightX + (kColumnWidth - 2 * kSquare - kGap) / 2;
    const QRectF plain(firstLeft, squareTop, kSquare, kSquare);
    const QRectF limb(firstLeft + kSquare + kGap, squareTop, kSquare, kSquare);
    drawStarIllustration(painter, plain, model::StarKind::Plain, -0.45);
    drawStarIllustration(painter, limb, model::StarKind::LimbDarkened, 0.35);
    const QFont captionFont = textFont(11);
    painter.setFont(captionFont);
    painter.setPen(Qt::black);
    const QString plainCaption = QString::fromUtf8(texts::kIllustrationPlain);
    const QString limbCaption = QString::fromUtf8(texts::kIllustrationLimb);
    checkedWidth(captionFont, plainCaption, kSquare, "illustration caption");
    checkedWidth(captionFont, limbCaption, kSquare, "illustration caption");
    painter.drawText(QRectF(plain.left(), plain.bottom() + 3, kSquare, 15), Qt::AlignCenter,
                     plainCaption);
    painter.drawText(QRectF(limb.left(), limb.bottom() + 3, kSquare, 15), Qt::AlignCenter,
                     limbCaption);

    const QFont bodyFont = textFont(13);
    const QString leftText = QString::fromUtf8(texts::kInformationLeft).arg(wasp17SwingOverK());
    const auto left = layoutText(leftText, bodyFont, kColumnWidth, kBottom - kColumnTop,
                                 QStringLiteral("information page, left column"));
    const auto right =
        layoutText(QString::fromUtf8(texts::kInformationRight), bodyFont, kColumnWidth,
                   squareTop - 10 - kColumnTop, QStringLiteral("information page, right column"));
    drawDocument(painter, *left, QPointF(kLeftX, kColumnTop));
    drawDocument(painter, *right, QPointF(kRightX, kColumnTop));
    painter.end();
    savePng(page, dir, QStringLiteral("Image14.png"));
}

void drawTip(const QString& dir)
{
    QImage tip = whitePicture(426, 138);
    QPainter painter(&tip);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QString html = QString::fromUtf8(texts::kTip);
    const auto doc = layoutText(html, textFont(14), 426 - 24, 138 - 16, QStringLiteral("tip"));
    drawDocument(painter, *doc, QPointF(12, 8));
    painter.end();
    savePng(tip, dir, QStringLiteral("Image15.png"));
}

void drawSources(const QString& dir)
{
    QImage sources = whitePicture(486, 207);
    QPainter painter(&sources);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The list is indented so that its bullets stand inside the picture.
    QString html = QStringLiteral("<p style=\"margin-bottom:1px\"><b>%1</b></p>"
                                  "<ul style=\"margin-top:0px; margin-bottom:0px; "
                                  "margin-left:-14px\">")
                       .arg(QString::fromUtf8(texts::kSourcesHeading).toHtmlEscaped());
    for (const auto& row : sourceRows())
        html += QStringLiteral("<li><b>%1</b>: %2</li>")
                    .arg(row.designation.toHtmlEscaped(), row.reference.toHtmlEscaped());
    html += QStringLiteral("</ul>");
    // The control shows 201 of the 207 rows: the text keeps clear of the last six.
    const auto doc =
        layoutText(html, textFont(10), 486 - 8, 201 - 4, QStringLiteral("list of sources"));
    drawDocument(painter, *doc, QPointF(4, 2));
    painter.end();
    savePng(sources, dir, QStringLiteral("Image16.png"));
}

void drawIcons(const QString& dir)
{
    const QImage small = icon32();
    savePng(small, dir, QStringLiteral("icon32.png"));
    // The same design, every pixel four times as large, so both sizes keep the two colours.
    savePng(small.scaled(128, 128, Qt::IgnoreAspectRatio, Qt::FastTransformation), dir,
            QStringLiteral("icon128.png"));
}

} // namespace pictures
