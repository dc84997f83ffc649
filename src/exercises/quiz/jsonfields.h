// Reads the fields of an exercise's settings object from a window's content. Every fault
// throws ContentError with the file, the object and the field ("balancing.json: balancer:
// questions[3].right[1]: ...").
#pragma once

#include "platform/basics.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <initializer_list>
#include <utility>
#include <vector>

namespace quillon {

class JsonFields {
public:
    // where: "<file>.json: <object>: ", put before every field named in a fault.
    explicit JsonFields(QString where) : where_(std::move(where)) {}

    [[noreturn]] void fail(const QString& field, const QString& what) const;

    // Every key of `o` is one of `known`.
    void onlyKeys(const QJsonObject& o, const std::vector<const char*>& known, const QString& prefix = {}) const;
    // o[key], refused when missing.
    QJsonValue required(const QJsonObject& o, const char* key, const QString& prefix) const;

    QJsonObject object(const QJsonValue& v, const QString& field) const;
    QJsonArray array(const QJsonValue& v, const QString& field) const;
    // o[key], an array of exactly `size` entries (any size when size < 0).
    QJsonArray array(const QJsonObject& o, const char* key, const QString& prefix, int size = -1) const;
    QString text(const QJsonValue& v, const QString& field) const;
    // A whole number from lo to hi.
    int16_t whole(const QJsonValue& v, const QString& field, int lo, int hi) const;
    // A position in twips within the window (0 to 15360).
    ql::Twips twips(const QJsonValue& v, const QString& field) const;

    // One of the named values at o[key], which must be there.
    template <class E>
    E choice(const QJsonObject& o, const char* key, std::initializer_list<std::pair<const char*, E>> values) const
    {
        const QString field = QString::fromLatin1(key);
        const QString t = text(required(o, key, {}), field);
        QStringList names;
        for (const auto& [name, value] : values) {
            if (t == QLatin1String(name))
                return value;
            names << QString::fromLatin1(name);
        }
        fail(field, QStringLiteral("unknown value \"%1\" (%2)").arg(t, names.join(QStringLiteral(", "))));
    }

private:
    static QString join(const QString& prefix, const char* key);
    QString where_;
};

} // namespace quillon
