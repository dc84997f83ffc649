#include "picture.h"
#include "assets.h"

#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QSet>
#include <QtEndian>
#include <cstdio>

namespace ql {

const QPixmap& Picture::pixmap() const
{
    static const QPixmap none;
    return data_ ? data_->pixmap : none;
}

QCursor Picture::cursor() const
{
    if (!data_)
        return QCursor(Qt::ArrowCursor);
    if (data_->pixmap.isNull()) {
        // The file is missing: keep the meaning of the pointer it was to give.
        return data_->path.contains(QLatin1String("busy"), Qt::CaseInsensitive) ? QCursor(Qt::BusyCursor)
                                                                                : QCursor(Qt::PointingHandCursor);
    }
    return QCursor(data_->pixmap, data_->hotSpot.x(), data_->hotSpot.y());
}

QPoint readCursorHotSpot(const QString& filePath)
{
    QFile f(filePath);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = f.read(14);
    if (head.size() < 14)
        return {};
    const auto* b = reinterpret_cast<const uchar*>(head.constData());
    if (qFromLittleEndian<quint16>(b + 2) != 2) // not a cursor
        return {};
    return QPoint(qFromLittleEndian<quint16>(b + 10), qFromLittleEndian<quint16>(b + 12));
}

std::shared_ptr<const Picture::Data> Picture::decode(const QString& relativePath)
{
    auto data = std::make_shared<Picture::Data>();
    data->path = relativePath;
    const QString file = resolveAsset(relativePath);
    if (!file.isEmpty()) {
        QImageReader reader(file);
        reader.setDecideFormatFromContent(true);
        const QImage image = reader.read();
        if (!image.isNull()) {
            data->pixmap = QPixmap::fromImage(image);
            if (file.endsWith(QLatin1String(".cur"), Qt::CaseInsensitive))
                data->hotSpot = readCursorHotSpot(file);
        }
    }
    return data;
}

namespace {

QString cacheKey(const QString& relativePath)
{
    return relativePath.toLower().replace(QLatin1Char('\\'), QLatin1Char('/'));
}

void reportMissing(const QString& relativePath)
{
    static QSet<QString> reported;
    if (!reported.contains(cacheKey(relativePath))) {
        reported.insert(cacheKey(relativePath));
        std::fprintf(stderr, "quillon: picture not found or unreadable: %s\n", qPrintable(relativePath));
    }
}

} // namespace

Picture LoadPicture(const QString& relativePath)
{
    Picture p;
    if (relativePath.isEmpty())
        return p;

    // Keyed by the file the name resolves to, so that one name under two asset folders (or
    // two spellings of one file) are told apart (or shared) by what is really read.
    static QHash<QString, std::shared_ptr<const Picture::Data>> cache;
    const QString file = resolveAsset(relativePath);
    const QString key = file.isEmpty() ? QStringLiteral("missing:") + assetRoot() + QLatin1Char('/') + cacheKey(relativePath) : file;
    if (auto it = cache.constFind(key); it != cache.constEnd()) {
        p.data_ = *it;
        return p;
    }
    p.data_ = Picture::decode(relativePath);
    if (p.data_->pixmap.isNull())
        reportMissing(relativePath);
    cache.insert(key, p.data_);
    return p;
}

Picture DecodePicture(const QString& relativePath)
{
    Picture p;
    if (relativePath.isEmpty())
        return p;
    p.data_ = Picture::decode(relativePath);
    if (p.data_->pixmap.isNull())
        reportMissing(relativePath);
    return p;
}

} // namespace ql
