#include "fontfile.h"

#include <QtEndian>
#include <optional>

namespace ql {

namespace {

// Where a table lies in the file: its entry in the table directory, its offset and length.
struct Table {
    qsizetype entry;
    quint32 offset;
    quint32 length;
};

quint16 readU16(const QByteArray& d, qsizetype at) { return qFromBigEndian<quint16>(d.constData() + at); }
quint32 readU32(const QByteArray& d, qsizetype at) { return qFromBigEndian<quint32>(d.constData() + at); }
void writeU16(QByteArray& d, qsizetype at, quint16 v) { qToBigEndian(v, d.data() + at); }
void writeU32(QByteArray& d, qsizetype at, quint32 v) { qToBigEndian(v, d.data() + at); }

std::optional<Table> findTable(const QByteArray& d, const char (&tag)[5], qsizetype least)
{
    if (d.size() < 12)
        return std::nullopt;
    const quint16 count = readU16(d, 4);
    for (qsizetype entry = 12; entry + 16 <= d.size() && entry < 12 + 16 * qsizetype(count); entry += 16) {
        if (d.mid(entry, 4) != QByteArray(tag))
            continue;
        const Table t{entry, readU32(d, entry + 8), readU32(d, entry + 12)};
        if (t.length < least || qsizetype(t.offset) + t.length > d.size())
            return std::nullopt;
        return t;
    }
    return std::nullopt;
}

// A name table of its own for `family`: family, subfamily "Regular", full and PostScript names,
// in the Windows Unicode encoding every reader takes.
QByteArray nameTable(const QString& family)
{
    QString postscript = family;
    postscript.remove(QLatin1Char(' '));
    const QString names[][2] = {{QStringLiteral("1"), family}, {QStringLiteral("2"), QStringLiteral("Regular")},
                                {QStringLiteral("4"), family}, {QStringLiteral("6"), postscript}};
    const quint16 count = std::size(names);
    QByteArray table(6 + 12 * count, '\0');
    writeU16(table, 2, count);
    writeU16(table, 4, static_cast<quint16>(table.size()));
    QByteArray strings;
    for (quint16 i = 0; i < count; ++i) {
        QByteArray text;
        for (const QChar c : names[i][1]) {
            text.append(char(c.unicode() >> 8));
            text.append(char(c.unicode() & 0xff));
        }
        const qsizetype record = 6 + 12 * i;
        writeU16(table, record, 3);          // platform: Windows
        writeU16(table, record + 2, 1);      // encoding: Unicode
        writeU16(table, record + 4, 0x409);  // language: English
        writeU16(table, record + 6, static_cast<quint16>(names[i][0].toUInt()));
        writeU16(table, record + 8, static_cast<quint16>(text.size()));
        writeU16(table, record + 10, static_cast<quint16>(strings.size()));
        strings += text;
    }
    return table + strings;
}

} // namespace

QByteArray asRegularFaceOfFamily(const QByteArray& ttf, const QString& family)
{
    const auto os2 = findTable(ttf, "OS/2", 64);
    const auto head = findTable(ttf, "head", 46);
    const auto name = findTable(ttf, "name", 6);
    if (!os2 || !head || !name)
        return {};
    QByteArray out = ttf;
    writeU16(out, os2->offset + 4, 400);                                          // usWeightClass: normal
    writeU16(out, os2->offset + 62, (readU16(out, os2->offset + 62) & ~0x20) | 0x40); // fsSelection: regular, not bold
    writeU16(out, head->offset + 44, readU16(out, head->offset + 44) & ~0x1);      // macStyle: not bold
    // The new name table goes at the end of the file, on a four-byte boundary, and the
    // directory points there; the old one stays unread. (FreeType checks no checksum.)
    out.append(QByteArray((4 - out.size() % 4) % 4, '\0'));
    const QByteArray names = nameTable(family);
    writeU32(out, name->entry + 8, static_cast<quint32>(out.size()));
    writeU32(out, name->entry + 12, static_cast<quint32>(names.size()));
    out += names;
    return out;
}

} // namespace ql
