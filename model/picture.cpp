#include "model/picture.h"

#include "model/precision.h"
#include "model/transit_state.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace model
{

Picture::Picture(int width, int height, Rgb fill)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0))
{
    m_data.resize(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) * 3);
    for (std::size_t i = 0; i < m_data.size(); i += 3) {
        m_data[i] = fill.r;
        m_data[i + 1] = fill.g;
        m_data[i + 2] = fill.b;
    }
}

Rgb Picture::pixel(int x, int y) const
{
    const std::uint8_t* p = m_data.data() + static_cast<std::size_t>(y) * bytesPerLine() + 3 * x;
    return {p[0], p[1], p[2]};
}

void Picture::setPixel(int x, int y, Rgb c)
{
    std::uint8_t* p = m_data.data() + static_cast<std::size_t>(y) * bytesPerLine() + 3 * x;
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
}

namespace
{

// The disc centre of each star picture. The limb-darkened picture sits one row lower than the
// plain one; the run sums whatever the view holds, so the offset is part of the pictures.
constexpr int kPlainCentreY = 260;
constexpr int kLimbCentreY = 261;

// Everything farther than 200.5 pixels from the centre pixel is background.
constexpr int kDiscLimitSquared = 40200;

// Differential rotation: the solar law 14.713 - 2.396 sin^2(phi) - 1.787 sin^4(phi) degrees a day,
// divided by its equatorial value 14.713, with sin(phi) = Y.
constexpr Extended kRotationY2 = 0.16285L;
constexpr Extended kRotationY4 = 0.12146L;

// Linear limb darkening with coefficient 0.7 on a sphere of radius 202 pixels (202^2 = 40804),
// so that mu stays 0.1404 at the rim of the 200-pixel disc; scaled by 1.102 so that the colour
// at the centre is 10.2 % stronger than in the plain picture.
constexpr Extended kSphereRadiusSquared = 40804.0L;
constexpr Extended kLimbCoefficient = 0.7L;
constexpr Extended kLimbScale = 1.102L;

constexpr Extended kDiscRadius = 200.0L;

Rgb velocityColour(int dx, int v)
{
    const auto shade = static_cast<std::uint8_t>(255 - v);
    if (dx > 0)
        return {255, shade, shade}; // receding half: red-shifted
    if (dx < 0)
        return {shade, shade, 255}; // approaching half: blue-shifted
    return kWhite;
}

} // namespace

// The whole rule is worked in extended precision: X and Y stay extended, g and L are not stored
// in between, and v = 255 * |X| * g * L is multiplied from left to right before the one rounding
// (ties to even). The middle row holds exact halves, 255 * |X| = 25.5, 76.5, 127.5, 178.5 and 229.5
// at dx = 20, 60, 100, 140 and 180, which must go to 26, 76, 128, 178 and 230; in extended
// precision they come out as exact halves and ties to even decides them (with X stored as a double
// they miss the half by 1e-15, each time on the even side). We tried the other plausible
// evaluations (X and Y stored as doubles, g, mu or L stored as doubles, double-valued constants,
// the products 255 * (|X| * g * L) or 255 * |X| * (g * L), even the whole rule in doubles): over
// both whole pictures they give the same v at every pixel, and all of them reproduce the sample
// pixels and the disc sums that the star is checked against. Rounding halves away from zero would
// not (76.5 would give 77).
int starVelocity(StarKind kind, int x, int y)
{
    const int cy = kind == StarKind::Plain ? kPlainCentreY : kLimbCentreY;
    const int dx = x - kStarCentre;
    const int dy = y - cy;
    const int r2 = dx * dx + dy * dy;
    if (r2 > kDiscLimitSquared)
        return 0;

    const Extended X = dx / kDiscRadius;
    const Extended Y = dy / kDiscRadius;
    const Extended g = 1 - kRotationY2 * Y * Y - kRotationY4 * Y * Y * Y * Y;
    Extended limb = 1;
    if (kind == StarKind::LimbDarkened) {
        const Extended mu = sqrt(1 - r2 / kSphereRadiusSquared);
        limb = kLimbScale * (1 - kLimbCoefficient * (1 - mu));
    }
    return roundEven(255 * fabs(X) * g * limb);
}

// The rule depends on dx and dy only through |X| and even powers of Y, and negating a quotient or
// a product is exact, so v at (+-dx, +-dy) is one value: it is worked out once per quadrant pixel
// of the disc and set at the four mirrored places, which keeps start-up short.
Picture makeStarPicture(StarKind kind)
{
    const int cy = kind == StarKind::Plain ? kPlainCentreY : kLimbCentreY;
    Picture star(kViewSize, kViewSize);
    for (int dy = 0; dy * dy <= kDiscLimitSquared; ++dy) {
        for (int dx = 0; dx * dx + dy * dy <= kDiscLimitSquared; ++dx) {
            const int v = starVelocity(kind, kStarCentre + dx, cy + dy);
            if (v == 0)
                continue;
            for (const int y : {cy + dy, cy - dy}) {
                star.setPixel(kStarCentre + dx, y, velocityColour(dx, v));
                star.setPixel(kStarCentre - dx, y, velocityColour(-dx, v));
            }
        }
    }
    return star;
}

DiscCentre starDiscCentre(StarKind kind, bool rebuilt)
{
    const int shift = rebuilt ? 1 : 0;
    return {kStarCentre + shift, (kind == StarKind::Plain ? kPlainCentreY : kLimbCentreY) + shift};
}

int alphaFromSpeed(int speedPercent)
{
    // P * 255 is exact and so is its quotient by 100 where it lands on a half (P = 10, 30, 50,
    // 70, 90), so ties to even decides those: 30 gives 76, 70 gives 178.
    return roundEven(static_cast<Extended>(speedPercent) * 255 / 100);
}

// The per-channel rule S * a / 255 + D * (1 - a / 255), rounded to the nearest integer, is
// N / 255 with the integer N = S * a + D * (255 - a). Its remainder r = N mod 255 is never 127.5,
// so there are no ties: the result is N / 255 rounded down when r <= 127 and up when r >= 128,
// which is exactly (N + 127) / 255 in integer division.
void BlendBitmap(Picture& dest, int left, int top, const Picture& src, std::uint8_t alpha)
{
    if (src.empty() || dest.empty())
        return;
    const int a = alpha;
    const int x0 = std::max(0, -left);
    const int y0 = std::max(0, -top);
    const int x1 = std::min(src.width(), dest.width() - left);
    const int y1 = std::min(src.height(), dest.height() - top);
    if (x0 >= x1)
        return;
    for (int y = y0; y < y1; ++y) {
        // Offsets from the start of the rows, so that no pointer ever points outside a row.
        const std::uint8_t* s = src.data() + static_cast<std::size_t>(y) * src.bytesPerLine();
        std::uint8_t* d = dest.data() + static_cast<std::size_t>(y + top) * dest.bytesPerLine();
        for (int x = x0; x < x1; ++x) {
            for (int c = 0; c < 3; ++c) {
                const int sv = s[3 * x + c];
                std::uint8_t& dv = d[3 * (x + left) + c];
                dv = static_cast<std::uint8_t>((sv * a + dv * (255 - a) + 127) / 255);
            }
        }
    }
}

Picture ShowStar(const Picture& star, int speedPercent)
{
    Picture view(kViewSize, kViewSize, kWhite);
    // One pixel right and one down: the rebuilt view has its disc centre at (261, 261), or
    // (261, 262) with limb darkening, while the start-up copy keeps (260, 260).
    BlendBitmap(view, 1, 1, star, static_cast<std::uint8_t>(alphaFromSpeed(speedPercent)));
    return view;
}

RedBlue readRedBlue(const Picture& view, int x, int y)
{
    // Outside the picture the reader answers the invalid colour, every byte 255: red and blue
    // cancel, so such a point adds nothing to red minus blue.
    if (x < 0 || y < 0 || x >= view.width() || y >= view.height())
        return {255, 255};
    const Rgb c = view.pixel(x, y);
    return {c.r, c.b};
}

} // namespace model
