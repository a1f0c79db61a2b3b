#pragma once
// The lines the program draws on a paint box, as every front end draws them (the Controls
// interface, controls.h): one pixel wide, no smoothing, the end point itself not painted, the pen
// position kept from one call to the next, clipped to the box. A front end keeps the pixels in
// its own form and plots them; which pixels, and the rectangle that changed, are decided here.

#include "model/lineraster.h"

#include <algorithm>

namespace controller
{

// A rectangle of pixels with inclusive edges; empty while nothing is in it.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

    bool empty() const { return right < left || bottom < top; }
    // The smallest rectangle that holds this one and the other.
    void unite(const PixelRect& other)
    {
        if (other.empty())
            return;
        if (empty()) {
            *this = other;
            return;
        }
        left = std::min(left, other.left);
        top = std::min(top, other.top);
        right = std::max(right, other.right);
        bottom = std::max(bottom, other.bottom);
    }
    void add(int x, int y) { unite(PixelRect{x, y, x, y}); }
};

// The pen of a paint box of width x height pixels.
class LinePen
{
  public:
    LinePen() = default;
    LinePen(int width, int height) : m_width(width), m_height(height) {}

    // The box's size, where it can change (a widget that is resized).
    void setBox(int width, int height)
    {
        m_width = width;
        m_height = height;
    }
    int x() const { return m_x; }
    int y() const { return m_y; }

    void moveTo(int x, int y)
    {
        m_x = x;
        m_y = y;
    }

    // The line from the pen to (x, y): plot(px, py) for each of its pixels that lies in the box,
    // in order from the start. The pen then stands at (x, y). Returns the rectangle of the pixels
    // plotted, empty when none lay in the box.
    template <class Plot> PixelRect lineTo(int x, int y, Plot plot)
    {
        PixelRect changed;
        rasterLine(m_x, m_y, x, y, [&](int px, int py) {
            if (px < 0 || py < 0 || px >= m_width || py >= m_height)
                return; // clipped to the box
            plot(px, py);
            changed.add(px, py);
        });
        moveTo(x, y);
        return changed;
    }

  private:
    int m_width = 0;
    int m_height = 0;
    int m_x = 0;
    int m_y = 0;
};

} // namespace controller
