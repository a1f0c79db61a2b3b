// The saved view picture, described from the layout's table and what the controls show now.

#include "controller/curve_axes.h"
#include "controller/front_end.h"
#include "controller/layout.h"
#include "controller/picture.h"
#include "controller/window.h"

#include <algorithm>

namespace controller
{

namespace
{

constexpr Colour kBlack{0, 0, 0, 255};
constexpr Colour kWhite{255, 255, 255, 255};

class Describer
{
  public:
    Describer(const Controls& controls, PictureDescription& picture, int left, int top, Box marker)
        : c(controls), p(picture), m_left(left), m_top(top), m_marker(marker)
    {
    }
    // The buttons on the panels are left out.
    bool withoutButtons = false;
    // What lies beneath the curve panel's lines (empty: nothing).
    PictureDescription axes;

    // The widget and, for a panel, what lies on it, in the order the layout stacks them.
    void widget(int index)
    {
        const LayoutWidget& w = layout::kWidgets[index];
        const std::optional<Control> control = findControl(w.name);
        if (!(control ? c.shown(*control) : w.visible))
            return;
        const Box box{static_cast<double>(w.x - m_left), static_cast<double>(w.y - m_top),
                      static_cast<double>(w.width), static_cast<double>(w.height)};
        const int size = pointsToPixels(w.pointSize);
        switch (w.kind) {
        case LayoutKind::Panel:
            p.raisedPanel(box, Colour::of(w.hasColour ? w.colour : layout::kWindowColour));
            for (int i = index + 1; i < static_cast<int>(std::size(layout::kWidgets)); ++i)
                if (layout::kWidgets[i].parent == index)
                    widget(i);
            break;
        case LayoutKind::Label:
            if (w.hasColour)
                p.fill(box, Colour::of(w.colour));
            p.text(box, control ? c.shownText(*control) : c.layoutText(w.text), size, w.bold,
                   Colour::of(w.fontColour));
            break;
        case LayoutKind::Button:
            if (withoutButtons)
                break;
            p.fill(box, Colour::of(kBevelShadow));
            p.fill({box.x + 1, box.y + 1, box.width - 2, box.height - 2}, Colour::of(kButtonFace));
            p.text(box, c.layoutText(w.text), size, w.bold, kBlack, Align::Centre, Align::Centre);
            break;
        case LayoutKind::Edit:
            p.fill(box, kWhite);
            if (control)
                p.text({box.x + 2, box.y, box.width - 4, box.height}, c.shownText(*control), size,
                       w.bold, kBlack, Align::Start, Align::Centre);
            break;
        case LayoutKind::Picture:
        case LayoutKind::PaintBox:
            if (control == Control::Curve)
                appendShifted(p, axes, box.x, box.y);
            if (control)
                p.pixels(*control, box);
            break;
        case LayoutKind::Circle:
        case LayoutKind::Shape:
            shape(w, control, box);
            break;
        case LayoutKind::TextPage: // on panels of their own, never in the working area's picture
        case LayoutKind::Other:
            break;
        }
    }

  private:
    // The outline runs half a pixel inside the bounds, so that the figure fills them exactly.
    void shape(const LayoutWidget& w, std::optional<Control> control, Box box)
    {
        const bool marker = control == Control::Planet;
        if (marker)
            box = {m_marker.x - m_left, m_marker.y - m_top, m_marker.width, m_marker.height};
        const Box figure{box.x + 0.5, box.y + 0.5, box.width - 1, box.height - 1};
        const Colour fill = w.hasColour ? Colour::of(w.colour) : Colour{0, 0, 0, 0};
        if (w.kind == LayoutKind::Circle) {
            p.ellipse(figure, fill, Colour::of(w.fontColour));
        } else {
            p.fill(box, fill);
            p.frame(figure, Colour::of(w.fontColour));
        }
        // The path's lines show over the planet, as on the screen: its start is seen at the
        // planet's centre.
        if (marker) {
            const LayoutWidget& path = layoutOf(Control::Path);
            p.pixels(Control::Path,
                     {static_cast<double>(path.x - m_left), static_cast<double>(path.y - m_top),
                      static_cast<double>(path.width), static_cast<double>(path.height)});
        }
    }

    const Controls& c;
    PictureDescription& p;
    int m_left;
    int m_top;
    Box m_marker;
};

bool overlaps(const LayoutWidget& w, int left, int top, int right, int bottom)
{
    return w.x < right && w.x + w.width > left && w.y < bottom && w.y + w.height > top;
}

} // namespace

// The working area: the star view with the planet and its path, and beside it the curve panel
// and what lies below it, down to the star view's bottom.
PictureDescription Window::viewPicture() const
{
    const LayoutWidget& star = layoutOf(Control::StarView);
    const LayoutWidget& panel = layout::kWidgets[layoutOf(Control::Curve).parent];
    const int left = std::min(star.x, panel.x);
    const int top = std::min(star.y, panel.y);
    const int right = std::max(star.x + star.width, panel.x + panel.width);
    const int bottom = std::max(star.y + star.height, panel.y + panel.height);
    PictureDescription picture;
    picture.width = right - left;
    picture.height = bottom - top;
    picture.face = layout::kFaceFamily;
    picture.fill({0, 0, static_cast<double>(picture.width), static_cast<double>(picture.height)},
                 Colour::of(layout::kWindowColour));
    Describer describe(c, picture, left, top,
                       {static_cast<double>(m_markerLeft), static_cast<double>(m_markerTop),
                        static_cast<double>(m_markerSize), static_cast<double>(m_markerSize)});
    describe.axes = curveAxes();
    // The widgets of the working area that lie in it; the marker, which the behaviour places,
    // wherever it stands.
    for (int i = 0; i < static_cast<int>(std::size(layout::kWidgets)); ++i) {
        const LayoutWidget& w = layout::kWidgets[i];
        if (w.parent < 0 &&
            (findControl(w.name) == Control::Planet || overlaps(w, left, top, right, bottom)))
            describe.widget(i);
    }
    return picture;
}

// The curve panel as it shows, in its own pixels: the white panel with its heading, the baselines
// and curves; its "X" is not part of it.
PictureDescription Window::curvePicture() const
{
    const int index = layoutOf(Control::Curve).parent;
    const LayoutWidget& panel = layout::kWidgets[index];
    PictureDescription picture;
    picture.width = panel.width;
    picture.height = panel.height;
    picture.face = layout::kFaceFamily;
    Describer describe(c, picture, panel.x, panel.y, {});
    describe.withoutButtons = true;
    describe.axes = curveAxes();
    describe.widget(index);
    return picture;
}

} // namespace controller
