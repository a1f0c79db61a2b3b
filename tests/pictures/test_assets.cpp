// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture the window embeds, in the directory named by VELTRANO_ASSET_DIR: the committed
// assets/ and, as a second run, what veltrano-pictures writes now; in that run
// VELTRANO_COMMITTED_DIR names assets/, and the fresh vector pictures must equal the committed
// ones.

#include "controller/examples.h"
#include "controller/layout.h"
#include "model/catalogue.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QString>
#include <QSvgRenderer>
#include <QXmlStreamReader>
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

// The example's measured-data picture in the layout: the file takes its name and its size.
const controller::LayoutWidget& pictureControl(const model::CatalogueEntry& entry)
{
    return controller::layoutOf(controller::controlsOf(entry).measured);
}

QString pictureFile(const model::CatalogueEntry& entry)
{
    return QString::fromUtf8(pictureControl(entry).name) + QStringLiteral(".svg");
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

INSTANTIATE_TEST_SUITE_P(Pictures, AssetFile,
                         testing::Values(Asset{"icon32.png", 32, 32},
                                         Asset{"icon128.png", 128, 128}),
                         [](const testing::TestParamInfo<Asset>& info) {
                             std::string name = info.param.name;
                             return name.substr(0, name.find('.'));
                         });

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

// The folders of the comparison plots: the asset folder itself (German) and one per further
// language ("en").
QStringList plotFolders()
{
    const QDir dir(assetPath(""));
    QStringList folders{dir.path()};
    for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (QFile::exists(dir.filePath(sub + QStringLiteral("/Image4.svg"))))
            folders << dir.filePath(sub);
    return folders;
}

// The texts of an SVG file, in document order.
QStringList svgTexts(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    QStringList texts;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
            texts << xml.readElementText();
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return texts;
}

// Every comparison plot in every language: a vector picture drawn for its control's size, nothing
// drawn beyond its edges (a text too long for its language would be), and its numbers written
// with the language's decimal separator only (German: the comma; English: the point).
TEST(ComparisonPlots, FitTheirControlsAndWriteNumbersInTheirLanguage)
{
    const QStringList folders = plotFolders();
    ASSERT_GE(folders.size(), 2) << "German and English";
    for (const QString& folder : folders) {
        const QString code =
            folder == folders.front() ? QStringLiteral("de") : QFileInfo(folder).fileName();
        const bool comma = QLocale(code).decimalPoint() == QLatin1String(",");
        const QRegularExpression wanted(comma ? QStringLiteral("\\d,\\d")
                                              : QStringLiteral("\\d\\.\\d"));
        const QRegularExpression other(comma ? QStringLiteral("\\d\\.\\d")
                                             : QStringLiteral("\\d,\\d"));
        for (const auto& entry : model::kCatalogue) {
            const QString path = folder + '/' + pictureFile(entry);
            SCOPED_TRACE(path.toStdString());
            QSvgRenderer svg(path);
            ASSERT_TRUE(svg.isValid());
            const QSize size(pictureControl(entry).width, pictureControl(entry).height);
            EXPECT_EQ(svg.viewBox(), QRect(QPoint(0, 0), size));
            // Drawn onto a larger white sheet: a margin of 60 pixels on every side stays white.
            constexpr int kMargin = 60;
            QImage sheet(size + QSize(2 * kMargin, 2 * kMargin), QImage::Format_RGB32);
            sheet.fill(Qt::white);
            {
                QPainter painter(&sheet);
                svg.setViewBox(QRect(QPoint(-kMargin, -kMargin), sheet.size()));
                svg.render(&painter);
            }
            int outside = 0;
            for (int y = 0; y < sheet.height(); ++y)
                for (int x = 0; x < sheet.width(); ++x)
                    if (!QRect(QPoint(kMargin, kMargin), size).contains(x, y) &&
                        sheet.pixel(x, y) != qRgb(255, 255, 255))
                        ++outside;
            EXPECT_EQ(outside, 0) << "pixels drawn outside the picture";
            const QString texts = svgTexts(path).join(QLatin1Char('\n'));
            EXPECT_TRUE(texts.contains(wanted)) << texts.toStdString();
            EXPECT_FALSE(texts.contains(other)) << texts.toStdString();
        }
    }
}

// Every text of every comparison plot, in every language, is black or grey: the captions carry no
// coloured marks, and none shares the model curve's red.
TEST(ComparisonPlots, TextsAreBlackOrGrey)
{
    for (const QString& folder : plotFolders())
        for (const auto& entry : model::kCatalogue) {
            const QString path = folder + '/' + pictureFile(entry);
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            QXmlStreamReader xml(&file);
            int texts = 0;
            while (!xml.atEnd()) {
                if (xml.readNext() != QXmlStreamReader::StartElement ||
                    xml.name() != QLatin1String("text"))
                    continue;
                ++texts;
                const QColor colour(xml.attributes().value(QLatin1String("fill")).toString());
                ASSERT_TRUE(colour.isValid()) << path.toStdString();
                EXPECT_TRUE(colour.red() == colour.green() && colour.green() == colour.blue())
                    << path.toStdString() << ": " << colour.name().toStdString() << " text "
                    << xml.readElementText().toStdString();
            }
            EXPECT_GT(texts, 10) << path.toStdString();
        }
}

// The generator's fresh vector pictures are the committed ones, byte for byte, in every language.
TEST(ComparisonPlots, FreshRunEqualsTheCommittedFiles)
{
    const char* committed = std::getenv("VELTRANO_COMMITTED_DIR");
    if (!committed)
        GTEST_SKIP() << "the committed files themselves";
    const QDir fresh(assetPath(""));
    for (const QString& folder : plotFolders()) {
        const QString sub = fresh.relativeFilePath(folder);
        const QString prefix = sub.isEmpty() || sub == QLatin1String(".") ? QString() : sub + '/';
        for (const auto& entry : model::kCatalogue) {
            const QString name = prefix + pictureFile(entry);
            QFile made(fresh.filePath(name));
            QFile kept(QDir(QString::fromLocal8Bit(committed)).filePath(name));
            ASSERT_TRUE(made.open(QIODevice::ReadOnly)) << name.toStdString();
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly))
                << name.toStdString() << " is not committed (make pictures)";
            EXPECT_TRUE(made.readAll() == kept.readAll())
                << name.toStdString() << " differs from the committed file (make pictures)";
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv); // the plots' texts need the fonts
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
