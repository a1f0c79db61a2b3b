#pragma once
// The window's painter for the controller's picture descriptions (controller/picture.h).

#include "controller/picture.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <functional>

class QPainter;

// The colour with its opacity.
QColor qtColour(controller::Colour c);

// Draws the pixels of a control (its picture, its paint box's layer) into the box.
using PixelsOf = std::function<void(QPainter&, controller::Control, const QRectF&)>;

// Paints the description on the painter, in its order, at the painter's scale: fills exactly,
// frames, lines, ellipses and texts smoothed, a control's pixels by `pixels`.
void paintPicture(QPainter& painter, const controller::PictureDescription& picture,
                  const PixelsOf& pixels);

// The description painted on a picture of its size.
QImage paintedPicture(const controller::PictureDescription& picture, const PixelsOf& pixels);
