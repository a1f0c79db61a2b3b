// SPDX-License-Identifier: GPL-3.0-or-later
// The star pictures by their rule, the opacity of the rotation speed, the constant-opacity blend
// and the rebuilt star view.

#include "model/picture.h"
#include "model/precision.h"
#include "model/stepper.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace
{

using model::Picture;
using model::Rgb;
using model::StarKind;

const Picture& star(StarKind kind)
{
    static const Picture plain = model::makeStarPicture(StarKind::Plain);
    static const Picture limb = model::makeStarPicture(StarKind::LimbDarkened);
    return kind == StarKind::Plain ? plain : limb;
}

int centreY(StarKind kind) { return kind == StarKind::Plain ? 260 : 261; }

Rgb red(int v)
{
    const auto s = static_cast<std::uint8_t>(255 - v);
    return {255, s, s};
}

Rgb blue(int v)
{
    const auto s = static_cast<std::uint8_t>(255 - v);
    return {s, s, 255};
}

constexpr int kWhiteV = -1;

// The sample pixels of the star rule: offset from the disc centre, v on the plain picture and v
// on the limb-darkened one (kWhiteV: outside the disc).
struct SamplePixel {
    int dx;
    int dy;
    int plainV;
    int limbV;
};

const SamplePixel kSamples[] = {
    {0, 0, 0, 0},
    {1, 0, 1, 1},
    {2, 0, 3, 3},
    {10, 0, 13, 14},
    {50, 0, 64, 69},
    {100, 0, 128, 128},
    {150, 0, 191, 162},
    {160, 0, 204, 164},
    {190, 0, 242, 144},
    {199, 0, 254, 117},
    {200, 0, 255, 112},
    {201, 0, kWhiteV, kWhiteV},
    {100, 100, 121, 107},
    {150, 100, 182, 124},
    {173, 100, 210, 93},
    {174, 100, kWhiteV, kWhiteV},
    {100, 160, 108, 65},
    {120, 160, 129, 57},
    {121, 160, kWhiteV, kWhiteV},
    {60, 190, 58, 26},
    {14, 200, 13, 5},
    {15, 200, kWhiteV, kWhiteV},
};

// The pixel at the offset is red-shifted; its mirror about the centre column is blue-shifted with
// the same v, and the mirror row carries the same two colours.
void expectSample(StarKind kind, int dx, int dy, int v)
{
    const Picture& p = star(kind);
    const int cy = centreY(kind);
    const int x = 260 + dx;
    const int mirrorX = 520 - x;
    const Rgb right = v == kWhiteV || v == 0 ? model::kWhite : red(v);
    const Rgb left = v == kWhiteV || v == 0 ? model::kWhite : blue(v);
    for (const int y : {cy + dy, cy - dy}) {
        SCOPED_TRACE("y " + std::to_string(y));
        EXPECT_EQ(p.pixel(x, y), right) << "x " << x;
        EXPECT_EQ(p.pixel(mirrorX, y), left) << "x " << mirrorX;
    }
    EXPECT_EQ(model::starVelocity(kind, x, cy + dy), v == kWhiteV ? 0 : v);
}

TEST(StarPicture, SamplePixelsOfBothPictures)
{
    for (const SamplePixel& s : kSamples) {
        SCOPED_TRACE("offset (" + std::to_string(s.dx) + ", " + std::to_string(s.dy) + ")");
        expectSample(StarKind::Plain, s.dx, s.dy, s.plainV);
        expectSample(StarKind::LimbDarkened, s.dx, s.dy, s.limbV);
    }
}

// On the middle row of the plain picture 255 |X| is an exact half at dx = 20, 60, 100, 140, 180;
// ties go to even, so rounding halves away from zero shows at 60 and 140.
TEST(StarPicture, MiddleRowHalvesRoundToEven)
{
    const int dxs[] = {20, 60, 100, 140, 180};
    const int expected[] = {26, 76, 128, 178, 230};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(model::starVelocity(StarKind::Plain, 260 + dxs[k], 260), expected[k])
            << "dx " << dxs[k];
}

// Sums of R - B over the 1257 pixels within 20 of a point, on the star picture itself; the mirror
// point left of the centre gives the negative.
TEST(StarPicture, DiscSums)
{
    struct Row {
        int px;
        int py;
        int plain;
        int limb;
    };
    const Row rows[] = {
        {0, 0, 0, 0},
        {100, 0, 160202, 159543},
        {200, 0, 155570, 87067}, // half off the disc
        {100, 100, 152386, 133351},
    };
    for (const Row& r : rows) {
        for (const StarKind kind : {StarKind::Plain, StarKind::LimbDarkened}) {
            const int expected = kind == StarKind::Plain ? r.plain : r.limb;
            const int cy = centreY(kind);
            const model::DiscSum right = model::discSum(star(kind), 260 + r.px, cy + r.py, 20, 1.0);
            const model::DiscSum left = model::discSum(star(kind), 260 - r.px, cy + r.py, 20, 1.0);
            EXPECT_EQ(right.red - right.blue, expected) << "(" << r.px << ", " << r.py << ")";
            EXPECT_EQ(left.red - left.blue, -expected) << "(" << -r.px << ", " << r.py << ")";
        }
    }
}

// The picture is worked out on one quadrant and mirrored; every pixel must still be the rule at
// that very pixel, its colour by the side of the centre.
TEST(StarPicture, EveryPixelIsTheRuleAtThatPixel)
{
    for (const StarKind kind : {StarKind::Plain, StarKind::LimbDarkened}) {
        SCOPED_TRACE(kind == StarKind::Plain ? "plain" : "limb-darkened");
        int bad = 0;
        for (int y = 0; y < 520; ++y) {
            for (int x = 0; x < 520; ++x) {
                const int v = model::starVelocity(kind, x, y);
                const Rgb expected = v == 0 ? model::kWhite : x > 260 ? red(v) : blue(v);
                bad += star(kind).pixel(x, y) != expected;
            }
        }
        EXPECT_EQ(bad, 0);
    }
}

// Every pixel follows the encoding (G = min(R, B), one of R and B is 255), the disc spans 401 rows
// with 401 pixels in the middle row and 29 in the top and bottom rows, both mirrors hold, and the
// strongest colours lie where the rule puts them.
TEST(StarPicture, EncodingExtentSymmetryAndExtremes)
{
    for (const StarKind kind : {StarKind::Plain, StarKind::LimbDarkened}) {
        SCOPED_TRACE(kind == StarKind::Plain ? "plain" : "limb-darkened");
        const Picture& p = star(kind);
        ASSERT_EQ(p.width(), 520);
        ASSERT_EQ(p.height(), 520);
        const int cy = centreY(kind);
        int maxV = 0;
        int firstRow = -1;
        int lastRow = -1;
        int bad = 0;
        for (int y = 0; y < 520; ++y) {
            for (int x = 0; x < 520; ++x) {
                const Rgb c = p.pixel(x, y);
                bad += c.g != std::min(c.r, c.b) || std::max(c.r, c.b) != 255;
                const int v = 255 - c.g;
                if (v != 0) {
                    bad += (x > 260) != (c.r == 255 && c.b < 255);
                    if (firstRow < 0)
                        firstRow = y;
                    lastRow = y;
                }
                maxV = std::max(maxV, v);
                if (x >= 1) {
                    const Rgb m = p.pixel(520 - x, y);
                    bad += m.g != c.g;
                }
                const int mirrorRow = 2 * cy - y;
                if (mirrorRow >= 0 && mirrorRow < 520)
                    bad += p.pixel(x, mirrorRow) != c;
            }
        }
        EXPECT_EQ(bad, 0);
        EXPECT_EQ(firstRow, cy - 200);
        EXPECT_EQ(lastRow, cy + 200);
        const auto rowExtent = [&](int y) {
            int first = -1, last = -1;
            for (int x = 0; x < 520; ++x)
                if (model::starVelocity(kind, x, y) != 0 || x == 260) {
                    if (first < 0)
                        first = x;
                    last = x;
                }
            return std::pair{first, last};
        };
        EXPECT_EQ(rowExtent(cy), (std::pair{60, 460}));
        EXPECT_EQ(rowExtent(cy - 200), (std::pair{246, 274}));
        EXPECT_EQ(rowExtent(cy + 200), (std::pair{246, 274}));
        if (kind == StarKind::Plain) {
            EXPECT_EQ(maxV, 255);
            for (int y = 246; y <= 274; ++y)
                EXPECT_EQ(model::starVelocity(kind, 460, y), 255) << "row " << y;
        } else {
            EXPECT_EQ(maxV, 164);
            int count = 0;
            for (int y = 0; y < 520; ++y)
                for (int x = 0; x < 520; ++x)
                    count += model::starVelocity(kind, x, y) == 164;
            EXPECT_EQ(count, 2);
            EXPECT_EQ(model::starVelocity(kind, 100, 261), 164);
            EXPECT_EQ(model::starVelocity(kind, 420, 261), 164);
        }
    }
}

TEST(Opacity, FromRotationSpeed)
{
    const int speeds[] = {0, 10, 30, 50, 70, 90, 100};
    const int alphas[] = {0, 26, 76, 128, 178, 230, 255};
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(model::alphaFromSpeed(speeds[k]), alphas[k]) << speeds[k] << " %";
}

// The integer blend against the per-channel formula worked in reals, for every source, destination
// and opacity. No value of the formula lies near a half (the fraction is k / 255), so the extended
// evaluation decides every case safely.
TEST(Blend, IntegerRuleEqualsRealFormulaEverywhere)
{
    Picture src(256, 1);
    Picture dst(256, 1);
    int mismatches = 0;
    for (int a = 0; a <= 255; ++a) {
        for (int s = 0; s <= 255; ++s) {
            for (int x = 0; x < 256; ++x) {
                src.setPixel(x, 0, {static_cast<std::uint8_t>(s), 0, 0});
                dst.setPixel(x, 0, {static_cast<std::uint8_t>(x), 0, 0});
            }
            model::BlendBitmap(dst, 0, 0, src, static_cast<std::uint8_t>(a));
            for (int d = 0; d <= 255; ++d) {
                const model::Extended exact = s * static_cast<model::Extended>(a) / 255 +
                                              d * (1 - static_cast<model::Extended>(a) / 255);
                mismatches += dst.pixel(d, 0).r != model::roundEven(exact);
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// Source pixels that fall outside the destination are dropped, on every side; an empty source
// draws nothing.
TEST(Blend, ClipsAtEveryEdgeAndIgnoresEmptySource)
{
    const Rgb black{0, 0, 0};
    const Picture src(4, 3, black);
    const int offsets[][2] = {{-2, -1}, {3, 2}, {-3, 3}, {4, -2}, {5, 0}, {0, 4}, {-4, 0}};
    for (const auto& o : offsets) {
        Picture dst(5, 4, model::kWhite);
        model::BlendBitmap(dst, o[0], o[1], src, 255);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 5; ++x) {
                const bool covered = x >= o[0] && x < o[0] + 4 && y >= o[1] && y < o[1] + 3;
                EXPECT_EQ(dst.pixel(x, y), covered ? black : model::kWhite)
                    << "offset (" << o[0] << ", " << o[1] << ") pixel (" << x << ", " << y << ")";
            }
    }
    Picture dst(5, 4, model::kWhite);
    model::BlendBitmap(dst, 0, 0, Picture(), 255);
    EXPECT_EQ(dst, Picture(5, 4, model::kWhite));
}

TEST(StarView, FullSpeedIsTheStarMovedByOnePixel)
{
    for (const StarKind kind : {StarKind::Plain, StarKind::LimbDarkened}) {
        const Picture view = model::ShowStar(star(kind), 100);
        int bad = 0;
        for (int y = 0; y < 520; ++y)
            for (int x = 0; x < 520; ++x) {
                const Rgb expected =
                    x == 0 || y == 0 ? model::kWhite : star(kind).pixel(x - 1, y - 1);
                bad += view.pixel(x, y) != expected;
            }
        EXPECT_EQ(bad, 0);
    }
    const Picture plainView = model::ShowStar(star(StarKind::Plain), 100);
    EXPECT_EQ(plainView.pixel(361, 261), red(128));
    EXPECT_EQ(plainView.pixel(1, 261), model::kWhite);
    // The limb-darkened disc centre moves to (261, 262): its strongest pixels follow.
    const Picture limbView = model::ShowStar(star(StarKind::LimbDarkened), 100);
    EXPECT_EQ(limbView.pixel(421, 262), red(164));
    EXPECT_EQ(limbView.pixel(101, 262), blue(164));
}

TEST(StarView, ZeroSpeedIsAllWhite)
{
    EXPECT_EQ(model::ShowStar(star(StarKind::LimbDarkened), 0), Picture(520, 520, model::kWhite));
}

// At 50 % (alpha 128) every view pixel is the star pixel's colour with v' = Round(v * 128 / 255):
// v = 128 becomes 64 and v = 255 becomes 128; white stays white; row 0 and column 0 stay white.
TEST(StarView, HalfSpeedScalesEveryVelocity)
{
    const Picture view = model::ShowStar(star(StarKind::Plain), 50);
    EXPECT_EQ(view.pixel(361, 261), red(64));  // star (360, 260), v = 128
    EXPECT_EQ(view.pixel(461, 261), red(128)); // star (460, 260), v = 255
    EXPECT_EQ(view.pixel(61, 261), blue(128)); // star (60, 260), its mirror
    int bad = 0;
    for (int y = 0; y < 520; ++y)
        for (int x = 0; x < 520; ++x) {
            const Rgb c = view.pixel(x, y);
            if (x == 0 || y == 0) {
                bad += c != model::kWhite;
                continue;
            }
            const Rgb s = star(StarKind::Plain).pixel(x - 1, y - 1);
            const int v = 255 - s.g;
            const int scaled = model::roundEven(v * static_cast<model::Extended>(128) / 255);
            const Rgb expected = v == 0 ? model::kWhite : s.r == 255 ? red(scaled) : blue(scaled);
            bad += c != expected;
        }
    EXPECT_EQ(bad, 0);
}

TEST(StarView, ReadsOutsideGiveRedAndBlue255)
{
    const Picture view = model::ShowStar(star(StarKind::Plain), 100);
    const int outside[][2] = {{-1, 261}, {520, 261}, {361, -1}, {361, 520}, {-5, -5}, {900, 900}};
    for (const auto& p : outside) {
        const model::RedBlue rb = model::readRedBlue(view, p[0], p[1]);
        EXPECT_EQ(rb.red, 255) << p[0] << ", " << p[1];
        EXPECT_EQ(rb.blue, 255) << p[0] << ", " << p[1];
    }
    const model::RedBlue inside = model::readRedBlue(view, 61, 261);
    EXPECT_EQ(inside.red, 0);
    EXPECT_EQ(inside.blue, 255);
}

} // namespace
