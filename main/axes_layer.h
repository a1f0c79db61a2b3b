#pragma once
// The layer beneath the curve panel's lines: the axes and the published curve the behaviour
// describes (controller/curve_axes.h), painted once with the window's painter and kept as pixels.

#include "controller/picture.h"

#include <QCheckBox>
#include <QImage>
#include <QWidget>

class AxesLayer : public QWidget
{
    Q_OBJECT

  public:
    explicit AxesLayer(QWidget* parent = nullptr);
    // Paints the description into the layer's pixels; an empty one leaves the layer empty.
    void setDescription(const controller::PictureDescription& axes);
    const QImage& pixels() const { return m_pixels; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage m_pixels;
};

// The axes beneath `lines` (the curve panel's paint box): the layer, made the first time, lies on
// the same place on its panel, under the lines and above the panel's face.
void showAxesBeneath(QWidget& lines, const controller::PictureDescription& axes);

// The window remembers between starts whether the axes are shown: the check box takes the kept
// state at start (raising its change event), and its state at the end is kept. (The program sets
// the check box with its signals held back, as for the key A, so a change is not seen there.)
void rememberAxes(QCheckBox& axes);
void keepAxes(const QCheckBox& axes);
