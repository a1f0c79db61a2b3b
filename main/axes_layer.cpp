#include "axes_layer.h"

#include "picture_painter.h"
#include "settings.h"

#include <QPaintEvent>
#include <QPainter>

AxesLayer::AxesLayer(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AxesLayer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void AxesLayer::setDescription(const controller::PictureDescription& axes)
{
    if (axes.shapes.empty()) {
        m_pixels = QImage();
    } else {
        m_pixels = QImage(axes.width, axes.height, QImage::Format_ARGB32_Premultiplied);
        m_pixels.fill(Qt::transparent);
        QPainter p(&m_pixels);
        paintPicture(p, axes, [](QPainter&, controller::Control, const QRectF&) {});
    }
    update();
}

void AxesLayer::paintEvent(QPaintEvent* event)
{
    if (m_pixels.isNull())
        return;
    QPainter p(this);
    p.drawImage(event->rect(), m_pixels, event->rect());
}

void showAxesBeneath(QWidget& lines, const controller::PictureDescription& axes)
{
    auto* layer = lines.parentWidget()->findChild<AxesLayer*>(QStringLiteral("AxesLayer"),
                                                              Qt::FindDirectChildrenOnly);
    if (!layer) {
        layer = new AxesLayer(lines.parentWidget());
        layer->setGeometry(lines.geometry());
        layer->stackUnder(&lines);
        layer->show();
    }
    layer->setDescription(axes);
}

namespace
{
const QString kAxesKey = QStringLiteral("axes");
} // namespace

void rememberAxes(QCheckBox& axes)
{
    axes.setChecked(windowSettings().value(kAxesKey, false).toBool());
}

void keepAxes(const QCheckBox& axes) { windowSettings().setValue(kAxesKey, axes.isChecked()); }
