#include "controls.h"

#include "controller/front_end.h"
#include "controller/word_wrap.h"
#include "language.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImageReader>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QTransform>
#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace
{

// The bevel of a raised panel (controller/layout.h).
const QColor kBevelLight(controller::kBevelLight.r, controller::kBevelLight.g,
                         controller::kBevelLight.b);
const QColor kBevelShadow(controller::kBevelShadow.r, controller::kBevelShadow.g,
                          controller::kBevelShadow.b);

void setRole(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, color); // all colour groups alike: inactive looks like active
    widget->setPalette(palette);
}

// A rectangle with its outline on the outermost screen pixels of `bounds`, in the painter's pen
// and brush. Scaled by a factor that is not whole (full screen, the reduced window), a control
// paints only the screen pixels that its mapped edges round to, and a one-pixel line drawn at its
// last pixel maps to a point that can lie just beyond them: that edge would be cut off. So the
// rectangle is drawn on those screen pixels themselves, nudged inwards where an edge maps to a
// pixel's middle.
void drawFrame(QPainter& p, const QRect& bounds)
{
    const QTransform toScreen = p.deviceTransform();
    const QRectF mapped = toScreen.mapRect(QRectF(bounds));
    constexpr double kInwards = 1e-6;
    const int left = qRound(mapped.left() + kInwards);
    const int top = qRound(mapped.top() + kInwards);
    const int right = qRound(mapped.right() - kInwards); // the first pixel beyond
    const int bottom = qRound(mapped.bottom() - kInwards);
    if (right <= left || bottom <= top)
        return;
    p.save();
    p.setWorldTransform(toScreen.inverted(), true); // in screen pixels
    p.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
    p.restore();
}

} // namespace

// ---------------------------------------------------------------------------------------------

PanelWidget::PanelWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent); // paints every pixel of itself
    setFocusPolicy(Qt::NoFocus);
}

QColor PanelWidget::color() const { return palette().color(QPalette::Window); }

void PanelWidget::setColor(const QColor& color)
{
    setRole(this, QPalette::Window, color);
    update();
}

QColor PanelWidget::fontColor() const { return palette().color(QPalette::WindowText); }

void PanelWidget::setFontColor(const QColor& color) { setRole(this, QPalette::WindowText, color); }

void PanelWidget::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.fillRect(event->rect(), color());
    const int right = width() - 1;
    const int bottom = height() - 1;
    p.setPen(kBevelLight);
    p.drawLine(0, 0, right, 0);
    p.drawLine(0, 0, 0, bottom);
    p.setPen(kBevelShadow);
    p.drawLine(0, bottom, right, bottom);
    p.drawLine(right, 0, right, bottom);
}

// ---------------------------------------------------------------------------------------------

LabelWidget::LabelWidget(QWidget* parent) : QLabel(parent)
{
    setAutoFillBackground(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
}

QColor LabelWidget::color() const { return palette().color(QPalette::Window); }

void LabelWidget::setColor(const QColor& color) { setRole(this, QPalette::Window, color); }

QColor LabelWidget::fontColor() const { return palette().color(QPalette::WindowText); }

void LabelWidget::setFontColor(const QColor& color) { setRole(this, QPalette::WindowText, color); }

void LabelWidget::setText(const QString& text)
{
    QLabel::setText(text);
    fitToText();
}

void LabelWidget::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToText();
}

// Lines are broken as the layout's face breaks them (controller::wrappedLines).
QStringList LabelWidget::lines() const
{
    if (!wordWrap())
        return {text()};
    const QFontMetrics metrics(font());
    QStringList result;
    for (const std::string& line :
         controller::wrappedLines(text().toStdString(), width(), [&](std::string_view s) {
             return metrics.horizontalAdvance(
                 QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())));
         }))
        result << QString::fromStdString(line);
    return result;
}

void LabelWidget::fitToText()
{
    if (text().isEmpty())
        return; // still being built from the layout: the stored size stands until the text comes
    const QFontMetrics metrics(font());
    if (wordWrap()) {
        resize(width(), metrics.height() * static_cast<int>(lines().size()));
        return;
    }
    resize(metrics.horizontalAdvance(text()), metrics.height());
}

void LabelWidget::paintEvent(QPaintEvent*)
{
    // The background is filled already (the label fills its rectangle with its colour).
    QPainter p(this);
    p.setFont(font());
    p.setPen(fontColor());
    const QFontMetrics metrics(font());
    int baseline = metrics.ascent();
    for (const QString& line : lines()) {
        p.drawText(0, baseline, line);
        baseline += metrics.height();
    }
}

// ---------------------------------------------------------------------------------------------

ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent) {}

void ShapeWidget::setShape(Kind shape)
{
    m_shape = shape;
    update();
}

void ShapeWidget::setPenColor(const QColor& color)
{
    m_penColor = color;
    update();
}

void ShapeWidget::setBrushColor(const QColor& color)
{
    m_brushColor = color;
    update();
}

void ShapeWidget::setFilled(bool filled)
{
    m_filled = filled;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(m_penColor, 0)); // one pixel at any scale
    p.setBrush(m_filled ? QBrush(m_brushColor) : QBrush(Qt::NoBrush));
    // An outlined figure covers one pixel more than its rectangle on the right and at the
    // bottom, so the figure is drawn in a rectangle one pixel smaller to fill exactly the bounds.
    const QRect figure(0, 0, width() - 1, height() - 1);
    if (m_shape == Circle)
        p.drawEllipse(figure);
    else
        drawFrame(p, rect());
    // The lines of a paint box beneath show through: the path starts visibly at the planet's
    // centre instead of under the marker.
    if (m_linesOver) {
        const QPoint offset = pos() - m_linesOver->pos();
        choosePixelScaling(p);
        p.drawImage(QPoint(0, 0), m_linesOver->layer(), QRect(offset, size()));
    }
}

void ShapeWidget::showLinesOf(PaintBoxWidget* box)
{
    m_linesOver = box;
    connect(box, &PaintBoxWidget::layerChanged, this, [this] { update(); });
}

void ShapeWidget::mousePressEvent(QMouseEvent* event) { event->accept(); }

// ---------------------------------------------------------------------------------------------

PictureWidget::PictureWidget(QWidget* parent) : QWidget(parent) {}

PictureWidget::~PictureWidget() = default;

QImage loadAsset(const QString& resourcePath)
{
    QImage picture(resourcePath);
    if (picture.isNull())
        qFatal("Das Bild %s ist nicht im Programm enthalten.", qPrintable(resourcePath));
    return picture;
}

// Ten of the layout's pictures stay hidden until an example is chosen, so a picture is decoded
// when it is first drawn or asked for; that it is there and readable is checked at once.
void PictureWidget::setSource(const QString& resourcePath)
{
    const bool readable = resourcePath.endsWith(QLatin1String(".svg"))
                              ? QFile::exists(resourcePath)
                              : QImageReader(resourcePath).canRead();
    if (!readable)
        qFatal("Das Bild %s ist nicht im Programm enthalten.", qPrintable(resourcePath));
    m_source = resourcePath;
    m_shownFile = resourcePath;
    m_picture = QImage();
    m_vector.reset();
    m_sourcePending = true;
    if (isVector())
        showInLanguage();
    update();
}

// The translated vector picture of the program's language where there is one, else the source.
void PictureWidget::showInLanguage()
{
    const QFileInfo source(m_source);
    const QString translated = source.path() + QLatin1Char('/') + language::current() +
                               QLatin1Char('/') + source.fileName();
    const QString shown = QFile::exists(translated) ? translated : m_source;
    if (shown == m_shownFile)
        return;
    m_shownFile = shown;
    m_vector.reset();
    m_picture = QImage();
    m_sourcePending = true;
    update();
}

const QImage& PictureWidget::drawnAt(QSize pixels)
{
    if (m_drawn.size() == pixels && m_drawnFile == m_shownFile)
        return m_drawn;
    m_drawn = QImage(pixels, QImage::Format_RGB32);
    m_drawn.fill(Qt::white); // under the picture's own white sheet
    QPainter p(&m_drawn);
    p.setRenderHint(QPainter::Antialiasing);
    vector().render(&p, QRectF(m_drawn.rect()));
    m_drawnFile = m_shownFile;
    return m_drawn;
}

QSvgRenderer& PictureWidget::vector() const
{
    if (!m_vector) {
        m_vector = std::make_unique<QSvgRenderer>(m_shownFile);
        if (!m_vector->isValid())
            qFatal("Das Bild %s ist nicht im Programm enthalten.", qPrintable(m_shownFile));
    }
    return *m_vector;
}

const QImage& PictureWidget::picture() const
{
    if (m_sourcePending && isVector()) {
        QSvgRenderer& drawing = vector();
        m_picture = QImage(drawing.viewBox().size(), QImage::Format_RGB32);
        m_picture.fill(Qt::white); // under the picture's own white sheet
        QPainter p(&m_picture);
        p.setRenderHint(QPainter::Antialiasing);
        drawing.render(&p);
        m_sourcePending = false;
    } else if (m_sourcePending) {
        m_picture = loadAsset(m_source);
        m_sourcePending = false;
    }
    return m_picture;
}

void PictureWidget::setStretch(bool stretch)
{
    m_stretch = stretch;
    update();
}

void PictureWidget::setPicture(const QImage& picture)
{
    m_picture = picture;
    m_vector.reset();
    m_source.clear();
    m_shownFile.clear();
    m_sourcePending = false;
    update();
}

void PictureWidget::paintEvent(QPaintEvent* event)
{
    if (isVector()) {
        // In the pixels of the device it lands on: sharp at every scale of the view it is shown
        // in. The picture is drawn for that size once and then copied, pixel for pixel.
        QPainter p(this);
        const QTransform device = p.deviceTransform();
        const double dpr = p.device()->devicePixelRatioF();
        const QSize pixels(static_cast<int>(std::lround(width() * std::abs(device.m11()) * dpr)),
                           static_cast<int>(std::lround(height() * std::abs(device.m22()) * dpr)));
        if (pixels.isEmpty())
            return;
        p.drawImage(QRectF(rect()), drawnAt(pixels));
        return;
    }
    const QImage& shown = picture();
    if (shown.isNull())
        return;
    QPainter p(this);
    const bool reduced = choosePixelScaling(p);
    if (m_stretch)
        p.drawImage(rect(), shown);
    else if (reduced)
        p.drawImage(QPoint(0, 0), shown); // whole, so the filter sees the neighbours at the edges
    else
        p.drawImage(event->rect().topLeft(), shown, event->rect());
}

void PictureWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && isVector())
        showInLanguage();
}
