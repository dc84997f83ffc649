/*
 * Turns JSON values of a settings object into checked objects, arrays, strings and whole numbers.
 * Each check that fails ends in fail, which throws ContentError built from the where_ prefix, the
 * field path and what went wrong. required and the keyed array overload build the field path with
 * join before they check, so a fault names the exact entry. The first bad field ends the reading,
 * since nothing here catches.
 */
#include "jsonfields.h"

#include <QStringList>

namespace quillon {

void JsonFields::fail(const QString& field, const QString& what) const
{
    throw ql::ContentError(where_ + field + QStringLiteral(": ") + what);
}

// An empty prefix gives the bare key; otherwise prefix "questions[3]" and key "right" give
// "questions[3].right".
QString JsonFields::join(const QString& prefix, const char* key)
{
    return prefix.isEmpty() ? QString::fromLatin1(key) : prefix + QLatin1Char('.') + QLatin1String(key);
}

void JsonFields::onlyKeys(const QJsonObject& o, const std::vector<const char*>& known, const QString& prefix) const
{
    // Each key is compared with every known name, and the first unknown key throws, so any later
    // unknown keys go unreported.
    for (auto it = o.begin(); it != o.end(); ++it) {
        bool found = false;
        for (const char* k : known)
            found = found || it.key() == QLatin1String(k);
        if (!found)
            fail(prefix.isEmpty() ? it.key() : prefix + QLatin1Char('.') + it.key(), QStringLiteral("unknown key"));
    }
}

QJsonValue JsonFields::required(const QJsonObject& o, const char* key, const QString& prefix) const
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined())
        fail(join(prefix, key), QStringLiteral("is missing"));
    return v;
}

QJsonObject JsonFields::object(const QJsonValue& v, const QString& field) const
{
    if (!v.isObject())
        fail(field, QStringLiteral("not an object"));
    return v.toObject();
}

QJsonArray JsonFields::array(const QJsonValue& v, const QString& field) const
{
    if (!v.isArray())
        fail(field, QStringLiteral("not an array"));
    return v.toArray();
}

QJsonArray JsonFields::array(const QJsonObject& o, const char* key, const QString& prefix, int size) const
{
    const QString field = join(prefix, key);
    const QJsonArray a = array(required(o, key, prefix), field);
    if (size >= 0 && a.size() != size)
        fail(field, QStringLiteral("%1 entries, not %2").arg(size).arg(a.size()));
    return a;
}

QString JsonFields::text(const QJsonValue& v, const QString& field) const
{
    if (!v.isString())
        fail(field, QStringLiteral("not a string"));
    return v.toString();
}

int16_t JsonFields::whole(const QJsonValue& v, const QString& field, int lo, int hi) const
{
    // A value that is not a number reads as lo - 1, below the range, and isDouble rejects it
    // anyway. Fractions such as 2.5 fail the whole-number test, and 0 to 5 refuses 6.
    const double d = v.toDouble(lo - 1.0);
    if (!v.isDouble() || d != static_cast<double>(static_cast<int>(d)) || d < lo || d > hi)
        fail(field, QStringLiteral("not a whole number from %1 to %2").arg(lo).arg(hi));
    return static_cast<int16_t>(d);
}

ql::Twips JsonFields::twips(const QJsonValue& v, const QString& field) const
{
    return whole(v, field, 0, 15360);
}

} // namespace quillon
