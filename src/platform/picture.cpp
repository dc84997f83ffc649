#include "picture.h"
#include "assets.h"
#include "decoderwords.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QSet>
#include <QStringList>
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

namespace {

// Whether the file ends before its picture does, where the decoder cannot tell: the JPEG
// decoder takes the end of the data for the end of the picture, and the BMP decoder fills the
// rows it lacks with black. A whole JPEG picture has its end-of-image marker (FF D9) after its
// last start-of-scan marker (FF DA); inside a scan an FF byte is followed only by 00 or a
// restart marker. A BMP file's header gives its length.
bool cutShort(const QByteArray& bytes)
{
    if (bytes.startsWith(QByteArray("\xFF\xD8", 2))) {
        const qsizetype lastScan = bytes.lastIndexOf(QByteArray("\xFF\xDA", 2));
        return lastScan < 0 || bytes.indexOf(QByteArray("\xFF\xD9", 2), lastScan) < 0;
    }
    if (bytes.startsWith("BM") && bytes.size() >= 6)
        return bytes.size() < qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(bytes.constData()) + 2);
    return false;
}

// The picture in the file, or a null image where the decoder cannot give all of it: the file
// is unreadable, cut short, or its data runs out before the picture ends. A picture the decoder
// gives whole is kept even when the decoder warns (of stray bytes before a marker, say).
// What is wrong with the file goes into *damage: the decoder's words, else "cut short".
QImage readWholePicture(const QString& file, QString* damage)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    QImage image;
    bool ranOut = false;
    {
        DecoderWords words;
        image = reader.read();
        *damage = words.said().join(QStringLiteral("; "));
        ranOut = words.ranOut();
    }
    const bool isCutShort = !image.isNull() && cutShort(bytes);
    if (isCutShort && damage->isEmpty())
        *damage = QStringLiteral("cut short");
    return ranOut || isCutShort ? QImage() : image;
}

} // namespace

std::shared_ptr<const Picture::Data> Picture::decode(const QString& relativePath)
{
    auto data = std::make_shared<Picture::Data>();
    data->path = relativePath;
    const QString file = resolveAsset(relativePath);
    if (file.isEmpty())
        return data;
    const QImage image = readWholePicture(file, &data->damage);
    if (!image.isNull()) {
        data->pixmap = QPixmap::fromImage(image);
        if (file.endsWith(QLatin1String(".cur"), Qt::CaseInsensitive))
            data->hotSpot = readCursorHotSpot(file);
    }
    return data;
}

namespace {

QString cacheKey(const QString& relativePath)
{
    return relativePath.toLower().replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// Raised by forgetLoadedPictures: the cache of LoadPicture empties itself when it sees a new value.
int cacheGeneration = 0;

// The files already named on stderr, each with whether it shows.
QHash<QString, bool>& namedFiles()
{
    static QHash<QString, bool> named;
    return named;
}

// Whether the file was found to show nothing: it is not read again.
bool foundBlank(const QString& relativePath)
{
    const auto it = namedFiles().constFind(cacheKey(relativePath));
    return it != namedFiles().constEnd() && !*it;
}

// Names, once for the life of the program, a file that shows nothing or that its decoder
// warned of.
void nameOnce(const Picture& picture, const QString& damage)
{
    const bool shows = !picture.isEmpty();
    if ((shows && damage.isEmpty()) || namedFiles().contains(cacheKey(picture.path())))
        return;
    namedFiles().insert(cacheKey(picture.path()), shows);
    const QByteArray path = picture.path().toLocal8Bit();
    if (shows)
        std::fprintf(stderr, "quillon: picture damaged but whole, shown (%s): %s\n", qPrintable(damage), path.constData());
    else if (damage.isEmpty())
        std::fprintf(stderr, "quillon: picture not found or unreadable: %s\n", path.constData());
    else
        std::fprintf(stderr, "quillon: picture damaged (%s): %s\n", qPrintable(damage), path.constData());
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
    static int generation = 0;
    if (generation != cacheGeneration) {
        cache.clear();
        generation = cacheGeneration;
    }
    const QString file = resolveAsset(relativePath);
    const QString key = file.isEmpty() ? QStringLiteral("missing:") + assetRoot() + QLatin1Char('/') + cacheKey(relativePath) : file;
    if (auto it = cache.constFind(key); it != cache.constEnd()) {
        p.data_ = *it;
        return p;
    }
    p.data_ = Picture::decode(relativePath);
    nameOnce(p, p.data_->damage);
    cache.insert(key, p.data_);
    return p;
}

void forgetLoadedPictures()
{
    ++cacheGeneration;
    namedFiles().clear();
}

Picture DecodePicture(const QString& relativePath)
{
    Picture p;
    if (relativePath.isEmpty())
        return p;
    // A file already found to show nothing is not read again.
    if (foundBlank(relativePath)) {
        auto none = std::make_shared<Picture::Data>();
        none->path = relativePath;
        p.data_ = none;
        return p;
    }
    p.data_ = Picture::decode(relativePath);
    nameOnce(p, p.data_->damage);
    return p;
}

} // namespace ql
