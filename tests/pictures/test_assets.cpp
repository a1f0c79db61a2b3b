// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture the window embeds, in the directory named by VELTRANO_ASSET_DIR: the committed
// assets/ and, as a second run, what veltrano-pictures writes now.

#include <QFile>
#include <QImage>
#include <QString>
#include <cstdlib>
#include <gtest/gtest.h>
#include <ostream>

namespace
{

QString assetPath(const char* name)
{
    const char* dir = std::getenv("VELTRANO_ASSET_DIR");
    return QString::fromLocal8Bit(dir ? dir : "") + QLatin1Char('/') + QLatin1String(name);
}

QImage load(const char* name)
{
    QImage image(assetPath(name));
    EXPECT_FALSE(image.isNull()) << "cannot load " << assetPath(name).toStdString();
    return image;
}

struct Asset {
    const char* name;
    int width;
    int height;
};

// Names the picture in test output instead of dumping its bytes.
void PrintTo(const Asset& a, std::ostream* os) { *os << a.name; }

class AssetFile : public testing::TestWithParam<Asset>
{
};

// The PNG header itself: IHDR width, height, bit depth 8, colour type 2 (RGB, no alpha, no
// palette). Checked in the file, because a loaded QImage no longer tells how it was stored.
TEST_P(AssetFile, IsAnRgbPngOfItsSize)
{
    const Asset a = GetParam();
    const char* dir = std::getenv("VELTRANO_ASSET_DIR");
    ASSERT_NE(dir, nullptr) << "VELTRANO_ASSET_DIR is not set";
    QFile file(assetPath(a.name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QByteArray head = file.read(29);
    ASSERT_EQ(head.size(), 29);
    ASSERT_EQ(head.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    ASSERT_EQ(head.mid(12, 4), QByteArray("IHDR"));
    const auto u32 = [&](int at) {
        return (quint32(quint8(head[at])) << 24) | (quint32(quint8(head[at + 1])) << 16) |
               (quint32(quint8(head[at + 2])) << 8) | quint32(quint8(head[at + 3]));
    };
    EXPECT_EQ(u32(16), quint32(a.width));
    EXPECT_EQ(u32(20), quint32(a.height));
    EXPECT_EQ(int(quint8(head[24])), 8) << "bit depth";
    EXPECT_EQ(int(quint8(head[25])), 2) << "colour type (2 = RGB)";

    const QImage image = load(a.name);
    EXPECT_EQ(image.size(), QSize(a.width, a.height));
    EXPECT_FALSE(image.hasAlphaChannel());
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, AssetFile,
    testing::Values(Asset{"Image4.png", 597, 286}, Asset{"Image5.png", 771, 334},
                    Asset{"Image6.png", 425, 200}, Asset{"Image7.png", 425, 200},
                    Asset{"Image8.png", 425, 200}, Asset{"Image9.png", 425, 206},
                    Asset{"Image10.png", 425, 200}, Asset{"Image11.png", 425, 200},
                    Asset{"Image12.png", 425, 206}, Asset{"Image13.png", 425, 205},
                    Asset{"icon32.png", 32, 32}, Asset{"icon128.png", 128, 128}),
    [](const testing::TestParamInfo<Asset>& info) {
        std::string name = info.param.name;
        return name.substr(0, name.find('.'));
    });

bool rowsAreWhite(const QImage& image, int fromRow)
{
    for (int y = fromRow; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

// The control cuts off Image12's last row: nothing may stand there.
TEST(AssetContent, RowsTheControlsCutOffAreWhite)
{
    EXPECT_TRUE(rowsAreWhite(load("Image12.png"), 205));
}

// A black square, a white one-pixel frame, white letters inside; black and white only.
TEST(AssetContent, IconIsTwoColouredWithAWhiteFrame)
{
    for (const auto& [name, scale] : {std::pair{"icon32.png", 1}, std::pair{"icon128.png", 4}}) {
        const QImage icon = load(name);
        ASSERT_EQ(icon.width(), 32 * scale);
        int white = 0;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x) {
                const QRgb p = icon.pixel(x, y) & 0xffffff;
                ASSERT_TRUE(p == 0 || p == 0xffffff) << name << " at " << x << "," << y;
                white += p != 0;
                const bool frame = x < scale || y < scale || x >= icon.width() - scale ||
                                   y >= icon.height() - scale;
                const bool justInside =
                    !frame && (x < 2 * scale || y < 2 * scale || x >= icon.width() - 2 * scale ||
                               y >= icon.height() - 2 * scale);
                if (frame) {
                    EXPECT_EQ(p, 0xffffffu) << name << " frame at " << x << "," << y;
                }
                if (justInside) {
                    EXPECT_EQ(p, 0u) << name << " inside the frame at " << x << "," << y;
                }
            }
        // Letters: clearly more white than the frame alone (4 * 31 pixels at 32 x 32).
        EXPECT_GT(white, 4 * 31 * scale * scale + 60 * scale * scale) << name;
    }
}

} // namespace
