/*
 * Turns a JSON array of asset entries into Asset records, in file order. The fields path, width,
 * height, kind and recipe are required, and a missing one throws with the entry's index. The
 * fields frame, twips, hotspot and background are optional and keep their defaults when absent or
 * malformed.
 */
#include "manifest.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

namespace assetkit {

namespace {

[[noreturn]] void fail(const QString &message)
{
    throw std::runtime_error(message.toStdString());
}

// Only an absent key fails. A key that is present but of the wrong type still converts, to an
// empty string or to 0.
QJsonValue require(const QJsonObject &entry, const char *key, int index)
{
    const QJsonValue value = entry.value(QLatin1String(key));
    if (value.isUndefined())
        fail(QStringLiteral("manifest entry %1 has no \"%2\"").arg(index).arg(QLatin1String(key)));
    return value;
}

} // namespace

QList<Asset> readManifest(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot open %1").arg(fileName));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // This covers both a parse error and valid JSON that is not an array.
    if (!document.isArray())
        fail(QStringLiteral("%1: %2").arg(fileName, error.errorString()));

    QList<Asset> assets;
    const QJsonArray entries = document.array();
    for (int i = 0; i < entries.size(); ++i) {
        // An entry that is not an object becomes an empty object, and so fails on "path".
        const QJsonObject entry = entries.at(i).toObject();
        Asset asset;
        asset.path = require(entry, "path", i).toString();
        asset.size = QSize(require(entry, "width", i).toInt(), require(entry, "height", i).toInt());
        asset.kind = require(entry, "kind", i).toString();
        asset.recipe = require(entry, "recipe", i).toString();
        asset.frame = entry.value(QLatin1String("frame")).toInt(-1);
        const QJsonArray twips = entry.value(QLatin1String("twips")).toArray();
        // Only a two-element array is taken; otherwise twips stays an invalid QSize and the hot
        // spot stays at (0, 0).
        if (twips.size() == 2)
            asset.twips = QSize(twips.at(0).toInt(), twips.at(1).toInt());
        const QJsonArray hotSpot = entry.value(QLatin1String("hotspot")).toArray();
        if (hotSpot.size() == 2)
            asset.hotSpot = QPoint(hotSpot.at(0).toInt(), hotSpot.at(1).toInt());
        if (entry.contains(QLatin1String("background")))
            asset.background = QColor(entry.value(QLatin1String("background")).toString());
        assets.append(asset);
    }
    return assets;
}

} // namespace assetkit
