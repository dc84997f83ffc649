/*
 * Turns a shell-electron entry of window content into placed shapes. expandElectrons checks the
 * entry's keys, centre and shell, then asks shellElectronCentres for one centre per listed index
 * and wraps each centre in an electronBox. shellElectronCentres throws std::invalid_argument for a
 * layout it does not know, and expandElectrons rethrows that as ContentError, so content faults
 * reach the reader as one kind of error.
 */
#include "electronlayout.h"

#include "platform/basics.h"

#include <QJsonArray>
#include <QSet>
#include <stdexcept>

namespace quillon {

double shellRadius(int shell)
{
    // The table is indexed by shell - 1, so shell 1 reads radii[0] = 840.
    static constexpr double radii[] = {840, 1440, 2040, 2640};
    // The range check comes before the table lookup, so shell 0 or 5 throws instead of reading
    // outside the table.
    if (shell < 1 || shell > 4)
        throw std::invalid_argument("no shell " + std::to_string(shell));
    return radii[shell - 1];
}

std::vector<QPointF> shellElectronCentres(QPointF centre, int shell, int count)
{
    const double r = shellRadius(shell);
    const double x = centre.x(), y = centre.y();
    // One electron goes straight above the centre on any shell: shell 2 around (0, 0) gives (0,
    // -1440).
    if (count == 1)
        return {{x, y - r}};
    if (count == 2 && shell == 1)
        return {{x, y - r}, {x, y + r}};
    // Screen y grows downwards, so this order runs clockwise. For shell 2 around (0, 0) with r =
    // 1440, the list starts (-240, -1440), (240, -1440), then the right pair (1440, -240), (1440,
    // 240).
    if (count == 8 && shell >= 2) {
        constexpr double s = 240; // either side of the axis
        return {{x - s, y - r}, {x + s, y - r}, {x + r, y - s}, {x + r, y + s},
                {x + s, y + r}, {x - s, y + r}, {x - r, y + s}, {x - r, y - s}};
    }
    // Every other combination throws, for example two electrons on shell 3 or three on shell 1.
    throw std::invalid_argument("shell " + std::to_string(shell) + " is not laid out for " + std::to_string(count) + " electrons");
}

QRectF electronBox(QPointF centre)
{
    // The box is centred on the point: centre (100, 100) gives (-20, -20, 240, 240).
    return {centre.x() - kElectronSize / 2, centre.y() - kElectronSize / 2, kElectronSize, kElectronSize};
}

QJsonArray expandElectrons(const QJsonObject& entry)
{
    using ql::ContentError;
    // Any key outside this set is rejected, so a misspelt key such as "center" fails instead of
    // being ignored.
    static const QSet<QString> keys = {"electrons", "shell", "centre", "name", "style", "visible", "change"};
    for (auto it = entry.begin(); it != entry.end(); ++it)
        if (!keys.contains(it.key()))
            throw ContentError(QStringLiteral("unknown key \"%1\"").arg(it.key()));
    // A missing or non-array "electrons" reads as an empty list. Its count of 0 then makes
    // shellElectronCentres throw.
    const QJsonArray indices = entry.value(QLatin1String("electrons")).toArray();
    const QJsonArray centre = entry.value(QLatin1String("centre")).toArray();
    if (centre.size() != 2 || !centre[0].isDouble() || !centre[1].isDouble())
        throw ContentError(QStringLiteral("\"centre\" must be [X, Y]"));
    if (!entry.value(QLatin1String("shell")).isDouble())
        throw ContentError(QStringLiteral("\"shell\" must be a number 1 to 4"));
    std::vector<QPointF> places;
    try {
        // The number of listed indices chooses the layout, so the list must hold 1, 2 or 8
        // entries.
        places = shellElectronCentres({centre[0].toDouble(), centre[1].toDouble()}, entry.value(QLatin1String("shell")).toInt(),
                                      static_cast<int>(indices.size()));
    } catch (const std::invalid_argument& e) {
        throw ContentError(QString::fromStdString(e.what()));
    }
    const QString name = entry.value(QLatin1String("name")).toString(QStringLiteral("Shape2"));
    // "change" is copied so that matched keys can be taken out of it one by one.
    QJsonObject change = entry.value(QLatin1String("change")).toObject();
    QJsonArray out;
    for (qsizetype i = 0; i < indices.size(); ++i) {
        // The default of -1 and the isDouble check together reject strings, booleans and nulls.
        const int index = indices[i].toInt(-1);
        if (!indices[i].isDouble() || index < 0 || index > 32767)
            throw ContentError(QStringLiteral("\"electrons\" must list indices 0 to 32767"));
        const QRectF box = electronBox(places[static_cast<size_t>(i)]);
        QJsonObject o{{"style", entry.value(QLatin1String("style")).toString(QStringLiteral("shellElectron"))},
                      {"name", name},
                      {"index", index},
                      {"box", QJsonArray{box.left(), box.top(), box.width(), box.height()}}};
        if (entry.contains(QLatin1String("visible")))
            o.insert(QStringLiteral("visible"), entry.value(QLatin1String("visible")));
        const QString key = ql::controlKey(name, static_cast<int16_t>(index));
        // take removes the matched override, so anything still left afterwards names no electron.
        // Overrides are applied last and can replace the generated style, name, index or box.
        const QJsonObject over = change.take(key).toObject();
        for (auto it = over.begin(); it != over.end(); ++it)
            o.insert(it.key(), it.value());
        out.append(o);
    }
    // Only the first unmatched key is named in the message.
    if (!change.isEmpty())
        throw ContentError(QStringLiteral("\"change\" names %1, which is not among the electrons").arg(change.keys().first()));
    return out;
}

} // namespace quillon
