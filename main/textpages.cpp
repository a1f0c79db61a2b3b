#include "textpages.h"

#include "controller/page_texts.h"
#include "controls.h"
#include "model/catalogue.h"
#include "model/picture.h"
#include "page_numbers.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <cmath>
#include <numbers>

namespace
{

const char* const kContext = "pages";

QString translated(const char* text) { return QCoreApplication::translate(kContext, text); }

QFont pageFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // Unhinted, the lines break alike at every scale of the window.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// The information page: columns, and the two framed stars beneath the right one.
constexpr int kPageWidth = 980;
constexpr int kColumnTop = 72;
constexpr int kColumnWidth = 440;
constexpr int kLeftX = 36;
constexpr int kRightX = kPageWidth - 36 - kColumnWidth;
constexpr int kBottom = 663 - 12;
constexpr int kSquare = 125;
constexpr int kGap = 20;
constexpr int kCaptionHeight = 18;
constexpr int kSquareTop = kBottom - kCaptionHeight - kSquare;
constexpr int kFirstSquareLeft = kRightX + (kColumnWidth - 2 * kSquare - kGap) / 2;

// A framed square cut from the model's star picture, with a straight grey path at 30 degrees and
// the planet on it, drawn at the resolution the window is shown at. The star pictures are the ones
// the window holds (Image2 without, Image1 with limb darkening), so the start makes them once.
class StarIllustration : public QWidget
{
  public:
    StarIllustration(QWidget* parent, model::StarKind kind, double planetAlongPath)
        : QWidget(parent), m_kind(kind), m_planetAlongPath(planetAlongPath)
    {
    }

  protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto* shown = window()->findChild<PictureWidget*>(
            m_kind == model::StarKind::Plain ? QStringLiteral("Image2") : QStringLiteral("Image1"));
        const QImage star = shown ? shown->picture() : QImage();
        // The disc centre and radius of the star-picture rule, with a white margin.
        const QPointF centre(260, m_kind == model::StarKind::Plain ? 260 : 261);
        constexpr double kHalf = 212;
        const QRectF source(centre.x() - kHalf, centre.y() - kHalf, 2 * kHalf + 1, 2 * kHalf + 1);
        const QRectF square(1, 1, kSquare, kSquare);
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(square, star, source);

        const double scale = square.width() / source.width();
        const QPointF c = square.topLeft() + (centre - source.topLeft()) * scale;
        const double r = 200 * scale;
        const double angle = 30 * std::numbers::pi / 180;
        const QPointF direction(std::cos(angle), -std::sin(angle));
        const QPointF normal(std::sin(angle), std::cos(angle));
        const QPointF closest = c + normal * (0.35 * r);
        painter.save();
        painter.setClipRect(square);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(140, 140, 140), 1));
        painter.drawLine(closest - direction * 2 * r, closest + direction * 2 * r);
        // The window's default planet, radius 20 on a disc of 200, in the marker's dark grey.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(46, 46, 46));
        painter.drawEllipse(closest + direction * (m_planetAlongPath * r), 20 * scale, 20 * scale);
        painter.restore();
        painter.setPen(QPen(QColor(110, 110, 110), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(square.adjusted(-0.5, -0.5, 0.5, 0.5));
    }

  private:
    model::StarKind m_kind;
    double m_planetAlongPath;
};

// The citations as published; only the German words of their notes in parentheses are translated.
QString translatedNotes(const QString& references)
{
    static const QRegularExpression note(QStringLiteral("\\(([^)]*)\\)"));
    QString out;
    qsizetype done = 0;
    for (auto it = note.globalMatch(references); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString inside = m.captured(1);
        for (const char* word : pages::kSourceWords)
            inside.replace(
                QRegularExpression(QStringLiteral("\\b%1\\b").arg(QString::fromUtf8(word))),
                translated(word));
        out += references.mid(done, m.capturedStart(1) - done) + inside;
        done = m.capturedEnd(1);
    }
    return out + references.mid(done);
}

} // namespace

TextPageWidget::TextPageWidget(QWidget* parent) : QWidget(parent)
{
    QPalette black = palette();
    black.setColor(QPalette::WindowText, Qt::black);
    black.setColor(QPalette::Text, Qt::black);
    setPalette(black);
    build();
}

void TextPageWidget::setPage(Page page)
{
    if (page == m_page)
        return;
    m_page = page;
    build();
}

QString TextPageWidget::html(Page page, int part)
{
    switch (page) {
    case Information:
        if (part == 0)
            return translated(pages::kInformationTitle).toHtmlEscaped();
        if (part == 1)
            return translated(pages::kInformationLeft)
                .arg(QLocale().toString(pages::kWasp17SwingOverK, 'f', 1));
        if (part == 2)
            return translated(pages::kInformationRight);
        return translated(part == 3 ? pages::kIllustrationPlain : pages::kIllustrationLimb)
            .toHtmlEscaped();
    case Tip:
        return translated(pages::kTip);
    case Sources: {
        // The bullets stand close to the page's edge, inside the text's rectangle.
        QString list =
            QStringLiteral("<p style=\"margin-bottom:1px; margin-left:4px\"><b>%1</b></p>"
                           "<ul style=\"margin-top:0px; margin-bottom:0px; "
                           "margin-left:-32px\">")
                .arg(translated(pages::kSourcesHeading).toHtmlEscaped());
        for (const auto& entry : model::kCatalogue) {
            const std::string_view planet = model::planetName(entry);
            list +=
                QStringLiteral("<li><b>%1</b>: %2</li>")
                    .arg(QString::fromUtf8(planet.data(), qsizetype(planet.size())).toHtmlEscaped(),
                         translatedNotes(
                             QString::fromUtf8(entry.published->references.data(),
                                               qsizetype(entry.published->references.size())))
                             .toHtmlEscaped());
        }
        return list + QStringLiteral("</ul>");
    }
    }
    return {};
}

QLabel* TextPageWidget::addText(const QRect& bounds, int pixelSize, bool bold,
                                Qt::Alignment alignment)
{
    auto* label = new QLabel(this);
    label->setGeometry(bounds);
    label->setFont(pageFont(pixelSize, bold));
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setAlignment(alignment);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_texts << label;
    m_parts << label;
    return label;
}

void TextPageWidget::build()
{
    qDeleteAll(m_parts);
    m_parts.clear();
    m_texts.clear();
    const Qt::Alignment top = Qt::AlignLeft | Qt::AlignTop;
    switch (m_page) {
    case Information: {
        addText(QRect(0, 15, kPageWidth, 40), 30, true, Qt::AlignCenter);
        addText(QRect(kLeftX, kColumnTop, kColumnWidth, kBottom - kColumnTop), 13, false, top);
        addText(QRect(kRightX, kColumnTop, kColumnWidth, kSquareTop - 10 - kColumnTop), 13, false,
                top);
        const int squares[] = {kFirstSquareLeft, kFirstSquareLeft + kSquare + kGap};
        for (int i = 0; i < 2; ++i) {
            auto* star = new StarIllustration(
                this, i == 0 ? model::StarKind::Plain : model::StarKind::LimbDarkened,
                i == 0 ? -0.45 : 0.35);
            star->setGeometry(squares[i] - 1, kSquareTop - 1, kSquare + 2, kSquare + 2);
            m_parts << star;
            // The captions may reach half the gap to either side.
            addText(QRect(squares[i] - kGap / 2, kSquareTop + kSquare + 3, kSquare + kGap, 15), 11,
                    false, Qt::AlignCenter);
        }
        break;
    }
    case Tip:
        addText(QRect(12, 8, 426 - 24, 138 - 16), 14, false, top);
        break;
    case Sources:
        // The panel shows the page's top 201 rows.
        addText(QRect(0, 2, 486 - 4, 201 - 4), 10, false, top);
        break;
    }
    for (QWidget* part : m_parts)
        part->show();
    fill();
}

void TextPageWidget::fill()
{
    for (int i = 0; i < m_texts.size(); ++i)
        m_texts[i]->setText(html(m_page, i));
}

void TextPageWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (m_page == Information) {
        painter.setPen(QPen(QColor(170, 170, 170), 1));
        painter.drawLine(QPointF(30, 64.5), QPointF(kPageWidth - 30, 64.5));
    }
}

void TextPageWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        fill();
}
