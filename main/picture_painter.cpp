#include "picture_painter.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QVector>

namespace
{

using controller::Align;
using controller::Shape;
using controller::ShapeKind;

QRectF box(const controller::Box& b) { return QRectF(b.x, b.y, b.width, b.height); }

QPen linePen(const Shape& s)
{
    QPen pen(qtColour(s.colour), s.width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    if (!s.dash.empty()) {
        // The pattern counts in line widths.
        QVector<qreal> pattern;
        for (const double d : s.dash)
            pattern.push_back(d / s.width);
        pen.setDashPattern(pattern);
    }
    return pen;
}

int alignment(const Shape& s)
{
    const int across = s.across == Align::Start    ? Qt::AlignLeft
                       : s.across == Align::Centre ? Qt::AlignHCenter
                                                   : Qt::AlignRight;
    const int down = s.down == Align::Start    ? Qt::AlignTop
                     : s.down == Align::Centre ? Qt::AlignVCenter
                                               : Qt::AlignBottom;
    return across | down | Qt::TextDontClip | Qt::TextSingleLine;
}

} // namespace

QColor qtColour(controller::Colour c) { return QColor(c.r, c.g, c.b, c.a); }

void paintPicture(QPainter& p, const controller::PictureDescription& picture,
                  const PixelsOf& pixels)
{
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const Shape& s : picture.shapes) {
        p.save();
        if (s.clip)
            p.setClipRect(box(*s.clip), Qt::IntersectClip);
        switch (s.kind) {
        case ShapeKind::Fill:
            p.fillRect(box(s.box), qtColour(s.colour));
            break;
        case ShapeKind::Frame:
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(linePen(s));
            p.setBrush(Qt::NoBrush);
            p.drawRect(box(s.box));
            break;
        case ShapeKind::Line: {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(linePen(s));
            QPolygonF line;
            for (const controller::Point& point : s.points)
                line << QPointF(point.x, point.y);
            p.drawPolyline(line);
            break;
        }
        case ShapeKind::Ellipse:
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(s.stroke.a == 0 ? QPen(Qt::NoPen) : QPen(qtColour(s.stroke), s.width));
            p.setBrush(s.colour.a == 0 ? QBrush(Qt::NoBrush) : QBrush(qtColour(s.colour)));
            p.drawEllipse(box(s.box));
            break;
        case ShapeKind::Text: {
            QFont font(QString::fromStdString(picture.face));
            font.setPixelSize(s.pixelSize);
            font.setBold(s.bold);
            p.setFont(font);
            p.setPen(qtColour(s.colour));
            p.drawText(box(s.box), alignment(s), QString::fromStdString(s.text));
            break;
        }
        case ShapeKind::Pixels:
            pixels(p, s.source, box(s.box));
            break;
        }
        p.restore();
    }
}

QImage paintedPicture(const controller::PictureDescription& picture, const PixelsOf& pixels)
{
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    paintPicture(p, picture, pixels);
    return image;
}
