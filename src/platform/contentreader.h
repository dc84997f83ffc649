// Reads one JSON object of a content file strictly: a key it does not know, a key it needs
// that is missing, a value of the wrong type or out of its range is refused with a
// ContentError naming the file, the line and the field ("atomicmass.json:14: drag.nav.menu:
// must be a whole number from 0 to 32767"), as the window loader names a control's key.
//
// Fields are paths below the object the reader was made for: "nav.menu", "questions[3].right[1]".
#pragma once

#include "basics.h"

#include <QByteArray>
#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>
#include <vector>

namespace ql {

struct WindowContent;

// The text of a content file compiled into the program (":/content/..."), refused as
// "PATH: cannot be read".
QByteArray readContentFile(const QString& path);

// The text of a JSON file as an object; a syntax error is refused as "file:line: not a JSON object (...)".
QJsonObject parseJsonObject(const QString& file, const QByteArray& text);

// The line (from 1) where the value at `path` ("grid[3].cells", "drag.nav") is written in a JSON
// text, or the line of the nearest enclosing value that is there.
int lineOfField(const QByteArray& text, const QString& path);

// What is wrong with a value, or empty: the words every reader of content uses.
QString textFault(const QJsonValue& v);
QString flagFault(const QJsonValue& v);
QString wholeFault(const QJsonValue& v, int lo, int hi);
QString colourFault(const QJsonValue& v);

class ContentReader {
public:
    // `file` as faults name it; `text` the file's text, for the line of a fault (empty: no line);
    // `root` the path of the object read within the file ("drag"), empty for the whole file.
    ContentReader(QString file, QByteArray text, QString root = {});
    // The object `object` ("drag", "builder", ...) of a window's content.
    ContentReader(const WindowContent& content, const QString& object);

    const QString& file() const { return file_; }

    // "nav" and "menu" -> "nav.menu"; "" and "menu" -> "menu".
    static QString join(const QString& field, const QString& key);
    static QString join(const QString& field, const char* key) { return join(field, QLatin1String(key)); }

    [[noreturn]] void fail(const QString& field, const QString& what) const;
    // The line of `field`, 0 without text.
    int line(const QString& field) const;

    // Every key of `o` (the object at `field`) is one of `known`.
    void onlyKeys(const QJsonObject& o, const QString& field, const std::vector<const char*>& known) const;
    void onlyKeys(const QJsonObject& o, const QString& field, std::initializer_list<const char*> known) const
    {
        onlyKeys(o, field, std::vector<const char*>(known));
    }
    // o[key], refused when missing.
    QJsonValue required(const QJsonObject& o, const QString& field, const char* key) const;

    QJsonObject object(const QJsonValue& v, const QString& field) const;
    // An array of exactly `size` entries (any size when size < 0).
    QJsonArray array(const QJsonValue& v, const QString& field, qsizetype size = -1) const;
    // o[key] (the object at `field`), an array of exactly `size` entries (any size when size < 0).
    QJsonArray arrayAt(const QJsonObject& o, const QString& field, const char* key, qsizetype size = -1) const
    {
        return array(required(o, field, key), join(field, key), size);
    }
    QString text(const QJsonValue& v, const QString& field) const;
    // A text that is not empty.
    QString name(const QJsonValue& v, const QString& field) const;
    bool flag(const QJsonValue& v, const QString& field) const;
    // A whole number from lo to hi.
    int whole(const QJsonValue& v, const QString& field, int lo, int hi) const;
    int16_t whole16(const QJsonValue& v, const QString& field, int lo, int hi) const
    {
        return static_cast<int16_t>(whole(v, field, lo, hi));
    }
    // Any number.
    double number(const QJsonValue& v, const QString& field) const;
    // A position within the window: a whole number of twips from 0 to 15360.
    Twips twips(const QJsonValue& v, const QString& field) const { return static_cast<Twips>(whole(v, field, 0, 15360)); }
    QColor colour(const QJsonValue& v, const QString& field) const;

    // One of the named values.
    template <class E>
    E choice(const QJsonValue& v, const QString& field, std::initializer_list<std::pair<const char*, E>> values) const
    {
        const QString t = text(v, field);
        QStringList names;
        for (const auto& [n, value] : values) {
            if (t == QLatin1String(n))
                return value;
            names << QString::fromLatin1(n);
        }
        fail(field, QStringLiteral("unknown value \"%1\" (must be one of %2)").arg(t, names.join(QStringLiteral(", "))));
    }

private:
    QString path(const QString& field) const { return join(root_, field); }
    QString file_;
    QByteArray text_;
    QString root_;
};

} // namespace ql
