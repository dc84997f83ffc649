#include "picture.h"
#include "assets.h"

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

// The JPEG and BMP decoders fill a file that ends early with grey or black and report
// nothing. A whole JPEG picture ends with the end-of-image marker (FF D9); a BMP file's
// header gives its length.
bool cutShort(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return true;
    const QByteArray head = f.read(6);
    if (head.startsWith(QByteArray("\xFF\xD8", 2)))
        return f.size() < 4 || !f.seek(f.size() - 2) || f.read(2) != QByteArray("\xFF\xD9", 2);
    if (head.startsWith("BM") && head.size() == 6)
        return f.size() < qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(head.constData()) + 2);
    return false;
}

// What the decoders say while one picture is read. The JPEG reader warns of a damaged file
// ("Corrupt JPEG data", "Premature end of JPEG file") and still gives a picture; such a file
// counts as unreadable and its warnings become the one report of it.
QStringList* decoderWarnings = nullptr;
QtMessageHandler earlierHandler = nullptr;

void collectWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (decoderWarnings && type != QtDebugMsg && type != QtInfoMsg)
        decoderWarnings->append(message);
    else if (earlierHandler)
        earlierHandler(type, context, message);
}

} // namespace

std::shared_ptr<const Picture::Data> Picture::decode(const QString& relativePath)
{
    auto data = std::make_shared<Picture::Data>();
    data->path = relativePath;
    const QString file = resolveAsset(relativePath);
    if (file.isEmpty())
        return data;
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    QStringList warnings;
    decoderWarnings = &warnings;
    earlierHandler = qInstallMessageHandler(collectWarning);
    const QImage image = reader.read();
    qInstallMessageHandler(earlierHandler);
    decoderWarnings = nullptr;
    if (!warnings.isEmpty())
        data->damage = warnings.join(QStringLiteral("; "));
    else if (!image.isNull() && cutShort(file))
        data->damage = QStringLiteral("cut short");
    else if (!image.isNull()) {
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

QSet<QString>& reportedFiles()
{
    static QSet<QString> reported;
    return reported;
}

bool reported(const QString& relativePath) { return reportedFiles().contains(cacheKey(relativePath)); }

// Names a file that shows nothing, once for the life of the program.
void reportUnreadable(const QString& relativePath, const QString& damage)
{
    if (reported(relativePath))
        return;
    reportedFiles().insert(cacheKey(relativePath));
    if (damage.isEmpty())
        std::fprintf(stderr, "quillon: picture not found or unreadable: %s\n", qPrintable(relativePath));
    else
        std::fprintf(stderr, "quillon: picture damaged (%s): %s\n", qPrintable(damage), qPrintable(relativePath));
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
    if (p.data_->pixmap.isNull())
        reportUnreadable(relativePath, p.data_->damage);
    cache.insert(key, p.data_);
    return p;
}

void forgetLoadedPictures()
{
    ++cacheGeneration;
    reportedFiles().clear();
}

Picture DecodePicture(const QString& relativePath)
{
    Picture p;
    if (relativePath.isEmpty())
        return p;
    // A file already found missing or damaged is not read again.
    if (reported(relativePath)) {
        auto none = std::make_shared<Picture::Data>();
        none->path = relativePath;
        p.data_ = none;
        return p;
    }
    p.data_ = Picture::decode(relativePath);
    if (p.data_->pixmap.isNull())
        reportUnreadable(relativePath, p.data_->damage);
    return p;
}

} // namespace ql
