#include "textpages.h"

#include "controller/page_texts.h"
#include "controller/text_pages.h"
#include "controls.h"
#include "model/catalogue.h"
#include "page_numbers.h"
#include "picture_painter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>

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

controller::TextPage controllerPage(TextPageWidget::Page page)
{
    return page == TextPageWidget::Information ? controller::TextPage::Information
           : page == TextPageWidget::Tip       ? controller::TextPage::Tip
                                               : controller::TextPage::Sources;
}

QRect bounds(const controller::Box& b)
{
    return QRectF(b.x, b.y, b.width, b.height).toAlignedRect();
}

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
    black.setColor(QPalette::WindowText, qtColour(controller::kTextPageTextColour));
    black.setColor(QPalette::Text, qtColour(controller::kTextPageTextColour));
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
    for (const controller::TextBlock& b : controller::textPageLayout(controllerPage(m_page)).blocks)
        addText(bounds(b.box), b.pixelSize, b.bold,
                b.across == controller::Align::Centre ? Qt::AlignCenter
                                                      : Qt::AlignLeft | Qt::AlignTop);
    for (QWidget* part : m_parts)
        part->show();
    fill();
}

void TextPageWidget::fill()
{
    for (int i = 0; i < m_texts.size(); ++i)
        m_texts[i]->setText(html(m_page, i));
}

// A framed star, its corner at the painter's origin; the star pictures are the ones the window
// holds (the start makes them once), scaled smoothly.
void TextPageWidget::paintIllustration(QPainter& painter,
                                       const controller::StarIllustration& illustration) const
{
    paintPicture(painter, controller::starIllustration(illustration),
                 [this](QPainter& p, controller::Control control, const QRectF& box) {
                     const auto* shown = window()->findChild<PictureWidget*>(
                         QString::fromLatin1(controller::controlName(control)));
                     if (!shown)
                         return;
                     p.setRenderHint(QPainter::SmoothPixmapTransform);
                     p.drawImage(box, shown->picture());
                 });
}

QImage TextPageWidget::illustration(int index, int scale) const
{
    const auto illustrations = controller::textPageLayout(controllerPage(m_page)).illustrations;
    if (index < 0 || index >= static_cast<int>(illustrations.size()))
        return {};
    const controller::Box& box = illustrations[index].box;
    QImage image(static_cast<int>(box.width) * scale, static_cast<int>(box.height) * scale,
                 QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(scale, scale);
    paintIllustration(painter, illustrations[index]);
    return image;
}

// White, with the page's rules and its framed stars, drawn at the resolution the window is shown
// at.
void TextPageWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), qtColour(controller::kTextPageColour));
    const controller::TextPageLayout layout = controller::textPageLayout(controllerPage(m_page));
    for (const controller::Box& b : layout.rules)
        painter.fillRect(QRectF(b.x, b.y, b.width, b.height), qtColour(controller::kRuleColour));
    for (const controller::StarIllustration& i : layout.illustrations) {
        painter.save();
        painter.translate(i.box.x, i.box.y);
        paintIllustration(painter, i);
        painter.restore();
    }
}

void TextPageWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        fill();
}
