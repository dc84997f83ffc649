/*
 * Checks the JSON content files and reports each fault as "file:line: path: what". parseJsonObject
 * parses a text with Qt and then rescans the raw bytes for keys given twice, which the parser
 * would otherwise resolve without a word. A ContentReader keeps a file name, that raw text and a
 * root path. Its typed readers check one QJsonValue each and call fail, which walks the raw text
 * along the field's path with memberAt to find a line number and then throws ContentError. The
 * byte scanners assume text that has already parsed, so they do no syntax checks of their own.
 */
#include "contentreader.h"

#include "color.h"
#include "content.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ql {

namespace {

qsizetype skipBlanks(const QByteArray& t, qsizetype p)
{
    while (p < t.size() && QChar::isSpace(static_cast<uchar>(t[p])))
        ++p;
    return p;
}

// The end of the JSON string that starts at `p` (just past its closing quote).
qsizetype skipString(const QByteArray& t, qsizetype p)
{
    // Starts just past the opening quote. A backslash skips the byte after it, so an escaped quote
    // does not end the string. An unterminated string ends at t.size().
    for (++p; p < t.size(); ++p) {
        if (t[p] == '\\')
            ++p;
        else if (t[p] == '"')
            return p + 1;
    }
    return p;
}

// Where the value of `key` (an object's member) or of element `index` (an array's) starts,
// for the object or array that starts at `p`; -1 if it has none.
qsizetype memberAt(const QByteArray& t, qsizetype p, const QString& key, int index)
{
    // Only an object or an array has members. Any other start, including -1 from an earlier step,
    // gives -1, and that stops lineOfField's walk.
    if (p < 0 || p >= t.size() || (t[p] != '{' && t[p] != '['))
        return -1;
    const bool inArray = t[p] == '[';
    const QByteArray wanted = key.toUtf8();
    // depth counts nesting from p itself: 1 means directly inside the container at p, because the
    // first pass of the loop opens that container.
    int depth = 0;
    int element = 0;
    for (qsizetype q = p; q < t.size(); ++q) {
        const char c = t[q];
        if (c == '"') {
            const qsizetype end = skipString(t, q);
            // A string at depth 1 is compared raw, without unescaping; end - q - 2 leaves out both
            // quotes. It counts as the key only when a colon follows, so a value string that
            // equals the key does not match.
            if (!inArray && depth == 1 && t.mid(q + 1, end - q - 2) == wanted) {
                const qsizetype colon = skipBlanks(t, end);
                if (colon < t.size() && t[colon] == ':')
                    return skipBlanks(t, colon + 1);
            }
            // Jumps past the whole string, so braces or commas inside it are never counted.
            q = end - 1;
        } else if (c == '{' || c == '[') {
            // Element 0 has no comma before it, so it is found at the opening bracket. In "[ 5, 6
            // ]" it is the 5; in "[ ]" there is none, giving -1.
            if (++depth == 1 && inArray && index == 0) {
                const qsizetype first = skipBlanks(t, q + 1);
                return first < t.size() && t[first] != ']' ? first : -1;
            }
        } else if (c == '}' || c == ']') {
            // Closing the container at p means the key or index is not there.
            if (--depth == 0)
                return -1;
        } else if (c == ',' && depth == 1 && inArray && ++element == index) {
            return skipBlanks(t, q + 1);
        }
    }
    return -1;
}

// A key as the parser reads it: the text between its quotes, with its escapes (\u0061, \n, ...)
// turned into what they stand for. `raw` is a string of a text that parses; a key without
// escapes (nearly all) is returned without a copy and lives as long as that text.
QByteArray keyAsRead(QByteArrayView raw)
{
    // Shares raw's bytes, so the result is valid only while the text it points into lives.
    if (!raw.contains('\\'))
        return QByteArray::fromRawData(raw.data(), raw.size());
    // Wrapping the key in a one-element JSON array makes Qt decode its escapes exactly as it
    // decodes keys.
    const QByteArray fragment = "[\"" + raw.toByteArray() + "\"]";
    return QJsonDocument::fromJson(fragment).array().at(0).toString().toUtf8();
}

// A key written twice in one object of a JSON text that parses: "file:line: path: key given
// twice" for the first, or empty. (The parser keeps one of them and drops the other silently.)
// Keys are compared as the parser reads them, so "a" and "\u0061" are one key; the path is
// spelt out only for a fault.
QString duplicateKeyFault(const QString& file, const QByteArray& t)
{
    // One entry for each container opened and not yet closed, innermost last.
    struct Open {
        bool array;
        std::vector<QByteArray> keys; // of an object, as read
        int index = 0;                // of an array's value being read
        bool expectKey = true;
        QString member() const { return array ? QStringLiteral("[%1]").arg(index) : QString::fromUtf8(keys.back()); }
    };
    std::vector<Open> open;
    for (qsizetype p = 0; p < t.size(); ++p) {
        const char c = t[p];
        if (c == '"') {
            const qsizetype end = skipString(t, p);
            // Only a string in key position of the innermost object is a key. After a key, strings
            // are values until the next comma sets expectKey again.
            if (!open.empty() && !open.back().array && open.back().expectKey) {
                Open& o = open.back();
                QByteArray key = keyAsRead(QByteArrayView(t.constData() + p + 1, end - p - 2));
                if (std::find(o.keys.begin(), o.keys.end(), key) != o.keys.end()) {
                    QString path;
                    // The path is built from the enclosing containers and then the key. For
                    // {"a":[{"b":1,"b":2}]} it is "a[0].b", on the line of the second "b".
                    for (size_t i = 0; i + 1 < open.size(); ++i)
                        path = ContentReader::join(path, open[i].member());
                    path = ContentReader::join(path, QString::fromUtf8(key));
                    return QStringLiteral("%1:%2: %3: key \"%4\" is given twice in one object")
                        .arg(file)
                        .arg(1 + t.left(p).count('\n'))
                        .arg(path, QString::fromUtf8(key));
                }
                o.keys.push_back(std::move(key));
                o.expectKey = false;
            }
            p = end - 1;
        } else if (c == '{' || c == '[') {
            open.push_back({c == '[', {}});
        } else if (c == '}' || c == ']') {
            if (!open.empty())
                open.pop_back();
        } else if (c == ',' && !open.empty()) {
            Open& o = open.back();
            if (o.array)
                ++o.index;
            else
                o.expectKey = true;
        }
    }
    return {};
}

} // namespace

QByteArray readContentFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw ContentError(QStringLiteral("%1: cannot be read").arg(path));
    return f.readAll();
}

// The line of a parse error is counted from err.offset. The duplicate scan runs only once the
// parse has succeeded, as the scanners need text that parses.
QJsonObject parseJsonObject(const QString& file, const QByteArray& text)
{
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        throw ContentError(QStringLiteral("%1:%2: not a JSON object (%3)")
                               .arg(file)
                               .arg(1 + text.left(err.offset).count('\n'))
                               .arg(err.error != QJsonParseError::NoError ? err.errorString() : QStringLiteral("not an object")));
    if (const QString fault = duplicateKeyFault(file, text); !fault.isEmpty())
        throw ContentError(fault);
    return doc.object();
}

int lineOfField(const QByteArray& text, const QString& path)
{
    // A part is either a key, optionally with a "(n)" suffix as in "Label3(4)", or an index "[n]".
    static const QRegularExpression part(QStringLiteral(R"(([A-Za-z_][A-Za-z0-9_]*(?:\(\d+\))?)|\[(\d+)\])"));
    qsizetype at = skipBlanks(text, 0);
    qsizetype found = at;
    // Each part moves `at` into that member. When a part is missing, the walk stops and the line
    // reported is that of the deepest part found. So "controls[2].x", with no x, gives the line
    // where controls[2] starts.
    for (auto it = part.globalMatch(path); it.hasNext() && at >= 0;) {
        const auto m = it.next();
        at = m.captured(1).isEmpty() ? memberAt(text, at, {}, m.captured(2).toInt()) : memberAt(text, at, m.captured(1), -1);
        if (at >= 0)
            found = at;
    }
    return static_cast<int>(text.left(found).count('\n')) + 1;
}

QString textFault(const QJsonValue& v) { return v.isString() ? QString() : QStringLiteral("must be a string"); }

QString flagFault(const QJsonValue& v) { return v.isBool() ? QString() : QStringLiteral("must be true or false"); }

QString wholeFault(const QJsonValue& v, int lo, int hi)
{
    const double d = v.toDouble();
    if (!v.isDouble() || d != std::floor(d) || d < lo || d > hi)
        return QStringLiteral("must be a whole number from %1 to %2").arg(lo).arg(hi);
    return {};
}

// A bad colour string is reported with parseColor's own message.
QString colourFault(const QJsonValue& v)
{
    if (!v.isString())
        return QStringLiteral("must be a colour string");
    try {
        parseColor(v.toString());
    } catch (const ContentError& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

ContentReader::ContentReader(QString file, QByteArray text, QString root)
    : file_(std::move(file)), text_(std::move(text)), root_(std::move(root))
{
}

// Without a file name, the content's name plus ".json" names it in faults.
ContentReader::ContentReader(const WindowContent& content, const QString& object)
    : ContentReader(content.file.isEmpty() ? content.name + QStringLiteral(".json") : content.file, content.text, object)
{
}

// join("controls", "[2]") gives "controls[2]", and join("controls[2]", "name") gives
// "controls[2].name". An empty side yields the other side unchanged.
QString ContentReader::join(const QString& field, const QString& key)
{
    if (field.isEmpty())
        return key;
    if (key.isEmpty())
        return field;
    return key.startsWith(QLatin1Char('[')) ? field + key : field + QLatin1Char('.') + key;
}

int ContentReader::line(const QString& field) const { return text_.isEmpty() ? 0 : lineOfField(text_, path(field)); }

// Always throws; the path part is left out when both root and field are empty.
void ContentReader::fail(const QString& field, const QString& what) const
{
    const int at = line(field);
    const QString where = at > 0 ? QStringLiteral("%1:%2").arg(file_).arg(at) : file_;
    const QString p = path(field);
    throw ContentError(p.isEmpty() ? QStringLiteral("%1: %2").arg(where, what) : QStringLiteral("%1: %2: %3").arg(where, p, what));
}

// The first unknown key met in the object's iteration order fails, with its path.
void ContentReader::onlyKeys(const QJsonObject& o, const QString& field, const std::vector<const char*>& known) const
{
    for (auto it = o.begin(); it != o.end(); ++it) {
        bool found = false;
        for (const char* k : known)
            found = found || it.key() == QLatin1String(k);
        if (!found)
            fail(join(field, it.key()), QStringLiteral("unknown key \"%1\"").arg(it.key()));
    }
}

// Only an absent key is missing; a JSON null is returned for the typed reader to refuse.
QJsonValue ContentReader::required(const QJsonObject& o, const QString& field, const char* key) const
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined())
        fail(join(field, key), QStringLiteral("is missing"));
    return v;
}

QJsonObject ContentReader::object(const QJsonValue& v, const QString& field) const
{
    if (!v.isObject())
        fail(field, v.isUndefined() ? QStringLiteral("is missing") : QStringLiteral("must be an object"));
    return v.toObject();
}

// A negative size skips the length check.
QJsonArray ContentReader::array(const QJsonValue& v, const QString& field, qsizetype size) const
{
    if (!v.isArray())
        fail(field, v.isUndefined() ? QStringLiteral("is missing") : QStringLiteral("must be a list"));
    const QJsonArray a = v.toArray();
    if (size >= 0 && a.size() != size)
        fail(field, QStringLiteral("must be a list of %1, not %2").arg(size).arg(a.size()));
    return a;
}

QString ContentReader::text(const QJsonValue& v, const QString& field) const
{
    if (v.isUndefined())
        fail(field, QStringLiteral("is missing"));
    if (const QString fault = textFault(v); !fault.isEmpty())
        fail(field, fault);
    return v.toString();
}

// A text as read by text, with the empty string refused as well.
QString ContentReader::name(const QJsonValue& v, const QString& field) const
{
    const QString t = text(v, field);
    if (t.isEmpty())
        fail(field, QStringLiteral("must be a text that is not empty"));
    return t;
}

bool ContentReader::flag(const QJsonValue& v, const QString& field) const
{
    if (v.isUndefined())
        fail(field, QStringLiteral("is missing"));
    if (const QString fault = flagFault(v); !fault.isEmpty())
        fail(field, fault);
    return v.toBool();
}

// Once checked, the value is whole and within lo..hi, so the cast is exact.
int ContentReader::whole(const QJsonValue& v, const QString& field, int lo, int hi) const
{
    if (v.isUndefined())
        fail(field, QStringLiteral("is missing"));
    if (const QString fault = wholeFault(v, lo, hi); !fault.isEmpty())
        fail(field, fault);
    return static_cast<int>(v.toDouble());
}

// Any JSON number is accepted, with no range and fractions allowed.
double ContentReader::number(const QJsonValue& v, const QString& field) const
{
    if (!v.isDouble())
        fail(field, v.isUndefined() ? QStringLiteral("is missing") : QStringLiteral("must be a number"));
    return v.toDouble();
}

// colourFault has already parsed the string to test it; it is parsed again here to get the value.
QColor ContentReader::colour(const QJsonValue& v, const QString& field) const
{
    if (v.isUndefined())
        fail(field, QStringLiteral("is missing"));
    if (const QString fault = colourFault(v); !fault.isEmpty())
        fail(field, fault);
    return parseColor(v.toString());
}

} // namespace ql
