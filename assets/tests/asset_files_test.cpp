// After a build, every file the course loads must lie beside the program in
// the format its name promises and at the size of the box it fills.

#include "manifest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace assetkit {
// Names the file in test reports.
void PrintTo(const Asset &asset, std::ostream *out) { *out << asset.path.toStdString(); }
} // namespace assetkit

namespace {

using assetkit::Asset;

// Read once, on first use, and shared by every test; a faulty manifest throws out of this first
// call.
const QList<Asset> &manifest()
{
    static const QList<Asset> assets = assetkit::readManifest(QStringLiteral(QUILLON_ASSET_MANIFEST));
    return assets;
}

// The asset's path is taken relative to the build's asset folder, given by QUILLON_ASSET_DIR.
QString assetFile(const Asset &asset)
{
    return QDir(QStringLiteral(QUILLON_ASSET_DIR)).filePath(asset.path);
}

// format receives the decoder the reader chose for the file, which the tests compare with the
// file's kind.
QImage decode(const Asset &asset, QByteArray *format)
{
    QImageReader reader(assetFile(asset));
    *format = reader.format();
    return reader.read();
}

// The Qt decoder that must read a file of each kind; Qt reads cursors with
// its icon decoder.
std::string decoderFor(const QString &kind)
{
    if (kind == QLatin1String("jpg"))
        return "jpeg";
    if (kind == QLatin1String("cur"))
        return "ico";
    return kind.toStdString();
}

quint16 littleEndian16(const QByteArray &data, int offset)
{
    // Combines the bytes at offset and offset + 1, low byte first; both bytes must lie inside
    // data.
    return quint16(quint8(data.at(offset)) | (quint8(data.at(offset + 1)) << 8));
}

TEST(AssetManifest, SizesAreTheBoxesInTwipsOverFifteen)
{
    for (const Asset &asset : manifest()) {
        // Assets without twips keep an invalid size and are skipped.
        if (!asset.twips.isValid())
            continue;
        // A twip is 1/15 of a pixel here: a 1500-twip width must be 100 px, with halves rounded
        // away from zero.
        EXPECT_EQ(asset.size.width(), std::lround(asset.twips.width() / 15.0)) << qPrintable(asset.path);
        EXPECT_EQ(asset.size.height(), std::lround(asset.twips.height() / 15.0)) << qPrintable(asset.path);
    }
}

TEST(AssetManifest, NamesAreUniqueIgnoringCaseAndMatchTheirKind)
{
    // The program finds files whatever their case, so two names differing
    // only in case would be the same file to it.
    QSet<QString> seen;
    for (const Asset &asset : manifest()) {
        EXPECT_FALSE(seen.contains(asset.path.toLower())) << qPrintable(asset.path);
        seen.insert(asset.path.toLower());
        // The suffix is lowered but kind is not, so every kind in the manifest must be lowercase.
        EXPECT_EQ(QFileInfo(asset.path).suffix().toLower(), asset.kind) << qPrintable(asset.path);
    }
}

TEST(AssetManifest, AnimationsAreNumberedWithoutGaps)
{
    // Captures everything before a two-digit number and ".jpg": "Images/coal07.jpg" gives the
    // prefix "Images/coal" and the frame "07".
    const QRegularExpression numbered(QStringLiteral("^(.*?)(\\d\\d)\\.jpg$"));
    QHash<QString, QList<int>> frames;
    for (const Asset &asset : manifest()) {
        if (asset.frame < 0)
            continue;
        const auto match = numbered.match(asset.path);
        // A failing ASSERT here ends the whole test, not just this asset.
        ASSERT_TRUE(match.hasMatch()) << qPrintable(asset.path);
        EXPECT_EQ(match.captured(2).toInt(), asset.frame) << qPrintable(asset.path);
        frames[match.captured(1)].append(asset.frame);
    }
    // Within each prefix, the frames must appear in manifest order as 0, 1, 2 and so on.
    for (auto it = frames.cbegin(); it != frames.cend(); ++it)
        for (int i = 0; i < it.value().size(); ++i)
            EXPECT_EQ(it.value().at(i), i) << qPrintable(it.key());
}

class AssetFile : public testing::TestWithParam<Asset> {};

TEST_P(AssetFile, ExistsDecodesAndFillsItsBox)
{
    const Asset &asset = GetParam();
    const QString fileName = assetFile(asset);
    ASSERT_TRUE(QFileInfo::exists(fileName)) << qPrintable(fileName);

    // Documents are checked only for the opening and closing of an RTF file.
    if (asset.kind == QLatin1String("doc")) {
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        EXPECT_TRUE(text.startsWith("{\\rtf1")) << "not a document word processors open";
        EXPECT_TRUE(text.trimmed().endsWith('}'));
        return;
    }

    QByteArray format;
    const QImage image = decode(asset, &format);
    ASSERT_FALSE(image.isNull()) << qPrintable(fileName);
    EXPECT_EQ(format.toStdString(), decoderFor(asset.kind));
    EXPECT_EQ(image.size(), asset.size);

    // Something is drawn: not one flat colour.
    QSet<QRgb> colours;
    // Every second pixel is sampled, and the scan stops once three distinct colours are found.
    for (int y = 0; y < image.height() && colours.size() < 3; y += 2)
        for (int x = 0; x < image.width() && colours.size() < 3; x += 2)
            colours.insert(image.pixel(x, y));
    EXPECT_GE(colours.size(), 3) << "a blank picture";

    if (asset.kind == QLatin1String("cur")) {
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // 22 bytes are the 6-byte directory plus one 16-byte entry. The type is at offset 2, and
        // the hot spot sits at offsets 10 and 12, where writeCursor puts it.
        const QByteArray header = file.read(22);
        ASSERT_EQ(header.size(), 22);
        EXPECT_EQ(littleEndian16(header, 2), 2) << "not a cursor directory";
        const QPoint hotSpot(littleEndian16(header, 10), littleEndian16(header, 12));
        EXPECT_TRUE(QRect(QPoint(0, 0), image.size()).contains(hotSpot));
        EXPECT_EQ(hotSpot, asset.hotSpot);
        // The pixel that points is part of the pointer, not the see-through ground.
        EXPECT_GT(qAlpha(image.pixel(hotSpot)), 0);
    }
}

std::string testName(const testing::TestParamInfo<Asset> &info)
{
    QString name = info.param.path;
    // Every character that is not a letter or digit becomes '_', since test names allow no others:
    // "Images/coal.jpg" becomes "Images_coal_jpg".
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
    return name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Everything, AssetFile, testing::ValuesIn(manifest()), testName);

TEST(AssetAnimation, EveryFrameDiffersFromTheNext)
{
    QList<const Asset *> frames;
    for (const Asset &asset : manifest())
        if (asset.frame >= 0)
            frames.append(&asset);
    // Frames are compared in manifest order, each with the next, unless the next one starts
    // another animation at frame 0.
    for (int i = 0; i + 1 < frames.size(); ++i) {
        if (frames[i + 1]->frame == 0)
            continue;   // the next animation starts
        QByteArray format;
        const QImage a = decode(*frames[i], &format);
        const QImage b = decode(*frames[i + 1], &format);
        EXPECT_NE(a, b) << qPrintable(frames[i]->path) << " repeats in the next frame";
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Set before QGuiApplication is created, so the tests need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
