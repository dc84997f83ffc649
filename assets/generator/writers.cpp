#include "writers.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QImageWriter>
#include <QPainter>

namespace generator {

namespace {

QImage onWhite(const QImage &image)
{
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

} // namespace

bool writePicture(const QImage &image, const QString &kind, const QString &fileName)
{
    QImageWriter writer(fileName, kind.toLatin1());
    if (kind == QLatin1String("jpg"))
        writer.setQuality(92);
    if (kind == QLatin1String("ico"))
        return writer.write(image.convertToFormat(QImage::Format_ARGB32));
    return writer.write(onWhite(image));
}

bool writeCursor(const QImage &image, QPoint hotSpot, const QString &fileName)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const int w = argb.width();
    const int h = argb.height();
    const int maskStride = ((w + 31) / 32) * 4;
    const quint32 xorBytes = quint32(w * h * 4);
    const quint32 andBytes = quint32(maskStride * h);
    const quint32 dibBytes = 40 + xorBytes + andBytes;

    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);

    // ICONDIR: reserved, type 2 (cursor), one entry.
    out << quint16(0) << quint16(2) << quint16(1);
    // ICONDIRENTRY: size, no palette, hot spot in place of planes and bit count.
    out << quint8(w) << quint8(h) << quint8(0) << quint8(0)
        << quint16(hotSpot.x()) << quint16(hotSpot.y()) << dibBytes << quint32(6 + 16);
    // BITMAPINFOHEADER: the height counts the colour rows and the mask rows.
    out << quint32(40) << qint32(w) << qint32(2 * h) << quint16(1) << quint16(32)
        << quint32(0) << quint32(xorBytes + andBytes) << qint32(0) << qint32(0)
        << quint32(0) << quint32(0);
    // Colour rows, bottom up, blue-green-red-alpha.
    for (int y = h - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < w; ++x)
            out << quint8(qBlue(line[x])) << quint8(qGreen(line[x])) << quint8(qRed(line[x]))
                << quint8(qAlpha(line[x]));
    }
    // Mask rows, bottom up: a set bit leaves the screen showing through.
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if (qAlpha(line[x]) < 128)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.writeRawData(row.constData(), row.size());
    }

    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace generator
