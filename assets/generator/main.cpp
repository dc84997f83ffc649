// Writes every picture, cursor, animation frame and document of the course
// into the folders beside the program, as the manifest lists them.
//
//   quillon-asset-generator <manifest.json> <source dir> <output dir> [path filter]

#include "manifest.h"
#include "recipes.h"
#include "writers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <stdexcept>

namespace {

// Doc assets are copied unchanged from the source folder under their recipe name, and the old file
// is removed first because QFile::copy does not overwrite. Other kinds are drawn, then written as
// a cursor with its hot spot or as a picture of their kind. On a null image the error is left as
// drawAsset set it.
bool writeAsset(const assetkit::Asset &asset, const QDir &sources, const QString &fileName, QString *error)
{
    if (asset.kind == QLatin1String("doc")) {
        QFile::remove(fileName);
        if (!QFile::copy(sources.filePath(asset.recipe), fileName)) {
            *error = QStringLiteral("cannot copy %1").arg(asset.recipe);
            return false;
        }
        return true;
    }
    const QImage image = generator::drawAsset(asset, sources, error);
    if (image.isNull())
        return false;
    const bool written = asset.kind == QLatin1String("cur")
                             ? generator::writeCursor(image, asset.hotSpot, fileName)
                             : generator::writePicture(image, asset.kind, fileName);
    if (!written)
        *error = QStringLiteral("cannot write %1").arg(fileName);
    return written;
}

} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform lets the generator paint with no display; it must be set before
    // QGuiApplication is built, since the platform is chosen then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The arguments include the program's own name, so four entries means the three required ones
    // are present.
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: %s manifest.json source-dir output-dir [path-filter]\n", argv[0]);
        return 2;
    }
    const QDir sources(args.at(2));
    const QDir output(args.at(3));
    // With no fifth argument this is empty, and every asset passes the filter.
    const QString filter = args.value(4);

    QList<assetkit::Asset> assets;
    try {
        assets = assetkit::readManifest(args.at(1));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }

    int failures = 0;
    for (const assetkit::Asset &asset : assets) {
        // The filter is a plain substring of the asset's path, so "cursors" matches any path
        // containing it.
        if (!filter.isEmpty() && !asset.path.contains(filter))
            continue;
        const QString fileName = output.filePath(asset.path);
        // Creates the whole chain of folders the output path needs.
        QDir().mkpath(QFileInfo(fileName).path());
        QString error;
        if (!writeAsset(asset, sources, fileName, &error)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(asset.path), qPrintable(error));
            ++failures;
        }
    }
    // One failed asset does not stop the others; the exit code is 2 for bad usage and 1 for a bad
    // manifest or any failed asset.
    return failures == 0 ? 0 : 1;
}
