#include "elementtable.h"

#include "platform/basics.h"
#include "platform/color.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

namespace quillon {

namespace {

constexpr int kCells = 111;
constexpr int kColumns = 18;

qsizetype skipBlanks(const QByteArray& t, qsizetype p)
{
    while (p < t.size() && QChar::isSpace(static_cast<uchar>(t[p])))
        ++p;
    return p;
}

// The end of the JSON string that starts at `p` (just past its closing quote).
qsizetype skipString(const QByteArray& t, qsizetype p)
{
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
    if (p < 0 || p >= t.size() || (t[p] != '{' && t[p] != '['))
        return -1;
    const bool inArray = t[p] == '[';
    int depth = 0;
    int element = 0;
    for (qsizetype q = p; q < t.size(); ++q) {
        const char c = t[q];
        if (c == '"') {
            const qsizetype end = skipString(t, q);
            if (!inArray && depth == 1 && t.mid(q + 1, end - q - 2) == key.toUtf8()) {
                const qsizetype colon = skipBlanks(t, end);
                if (colon < t.size() && t[colon] == ':')
                    return skipBlanks(t, colon + 1);
            }
            q = end - 1;
        } else if (c == '{' || c == '[') {
            if (++depth == 1 && inArray && index == 0) {
                const qsizetype first = skipBlanks(t, q + 1);
                return first < t.size() && t[first] != ']' ? first : -1;
            }
        } else if (c == '}' || c == ']') {
            if (--depth == 0)
                return -1;
        } else if (c == ',' && depth == 1 && inArray && ++element == index) {
            return skipBlanks(t, q + 1);
        }
    }
    return -1;
}

// The line (from 1) where a field such as "grid[3].cells" is written, or that of the
// nearest enclosing value that can be found.
int lineOfField(const QByteArray& t, const QString& field)
{
    static const QRegularExpression part(QStringLiteral(R"(([A-Za-z]+)|\[(\d+)\])"));
    qsizetype at = skipBlanks(t, 0);
    qsizetype found = at;
    for (auto it = part.globalMatch(field); it.hasNext() && at >= 0;) {
        const auto m = it.next();
        at = m.captured(1).isEmpty() ? memberAt(t, at, {}, m.captured(2).toInt()) : memberAt(t, at, m.captured(1), -1);
        if (at >= 0)
            found = at;
    }
    return static_cast<int>(t.left(found).count('\n')) + 1;
}

struct Reader {
    QString file;
    QByteArray json;

    [[noreturn]] void fail(const QString& field, const QString& what) const
    {
        throw ql::ContentError(QStringLiteral("%1:%2: %3: %4").arg(file).arg(lineOfField(json, field)).arg(field, what));
    }

    void onlyKeys(const QJsonObject& o, const QString& field, const QSet<QString>& keys) const
    {
        for (auto it = o.begin(); it != o.end(); ++it)
            if (!keys.contains(it.key()))
                fail(field.isEmpty() ? it.key() : field + QLatin1Char('.') + it.key(),
                     QStringLiteral("unknown key \"%1\"").arg(it.key()));
        for (const QString& k : keys)
            if (!o.contains(k))
                fail(field.isEmpty() ? QStringLiteral("the table") : field, QStringLiteral("\"%1\" is missing").arg(k));
    }

    QString text(const QJsonValue& v, const QString& field) const
    {
        if (!v.isString() || v.toString().isEmpty())
            fail(field, QStringLiteral("must be a text that is not empty"));
        return v.toString();
    }

    int16_t whole(const QJsonValue& v, const QString& field, int lo, int hi) const
    {
        const double d = v.toDouble(-1e9);
        if (!v.isDouble() || d != static_cast<int>(d) || d < lo || d > hi)
            fail(field, QStringLiteral("must be a whole number from %1 to %2").arg(lo).arg(hi));
        return static_cast<int16_t>(d);
    }

    QJsonArray array(const QJsonValue& v, const QString& field, qsizetype size = -1) const
    {
        if (!v.isArray() || (size >= 0 && v.toArray().size() != size))
            fail(field, size >= 0 ? QStringLiteral("must be a list of %1").arg(size) : QStringLiteral("must be a list"));
        return v.toArray();
    }

    std::pair<int16_t, int16_t> cellRange(const QJsonValue& v, const QString& field) const
    {
        const QJsonArray a = array(v, field, 2);
        const int16_t first = whole(a[0], field, 0, kCells - 1);
        const int16_t last = whole(a[1], field, first, kCells - 1);
        return {first, last};
    }

    std::vector<int16_t> atomicNumbers(const QJsonValue& v, const QString& field) const
    {
        std::vector<int16_t> out;
        for (const QJsonValue& z : array(v, field))
            out.push_back(whole(z, field, 1, kCells));
        if (out.empty())
            fail(field, QStringLiteral("names no element"));
        return out;
    }

    QuestionSets questions(const QJsonValue& v, const QString& field) const
    {
        const QJsonObject o = v.toObject();
        onlyKeys(o, field, {"periodPrompt", "periods", "families", "groups"});
        QuestionSets q;
        q.periodPrompt = text(o.value(QLatin1String("periodPrompt")), field + QStringLiteral(".periodPrompt"));
        for (const QJsonValue& p : array(o.value(QLatin1String("periods")), field + QStringLiteral(".periods"))) {
            const QJsonArray a = array(p, field + QStringLiteral(".periods"), 2);
            const int16_t first = whole(a[0], field + QStringLiteral(".periods"), 1, kCells);
            q.periods.push_back({first, whole(a[1], field + QStringLiteral(".periods"), first, kCells)});
        }
        const QJsonArray families = array(o.value(QLatin1String("families")), field + QStringLiteral(".families"));
        for (qsizetype i = 0; i < families.size(); ++i) {
            const QString f = field + QStringLiteral(".families[%1]").arg(i);
            const QJsonObject fam = families[i].toObject();
            const bool byColour = fam.contains(QLatin1String("bodyColour"));
            onlyKeys(fam, f, {"prompt", byColour ? "bodyColour" : "elements"});
            FamilyQuestion fq;
            fq.prompt = text(fam.value(QLatin1String("prompt")), f + QStringLiteral(".prompt"));
            if (byColour) {
                try {
                    fq.bodyColour = ql::parseColor(text(fam.value(QLatin1String("bodyColour")), f + QStringLiteral(".bodyColour")));
                } catch (const ql::ContentError& e) {
                    fail(f + QStringLiteral(".bodyColour"), QString::fromUtf8(e.what()));
                }
            } else {
                fq.elements = atomicNumbers(fam.value(QLatin1String("elements")), f + QStringLiteral(".elements"));
            }
            q.families.push_back(std::move(fq));
        }
        const QJsonArray groups = array(o.value(QLatin1String("groups")), field + QStringLiteral(".groups"));
        for (qsizetype i = 0; i < groups.size(); ++i)
            q.groups.push_back(atomicNumbers(groups[i], field + QStringLiteral(".groups[%1]").arg(i)));
        if (q.periods.empty() || q.families.empty() || q.groups.empty())
            fail(field, QStringLiteral("each kind of question needs at least one entry"));
        return q;
    }
};

} // namespace

ElementTable parseElementTable(const QString& fileName, const QByteArray& json)
{
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject()) {
        const int line = static_cast<int>(json.left(err.offset).count('\n')) + 1;
        throw ql::ContentError(QStringLiteral("%1:%2: not a JSON object (%3)").arg(fileName).arg(line).arg(err.errorString()));
    }
    const Reader r{fileName, json};
    const QJsonObject o = doc.object();
    r.onlyKeys(o, {},
               {"elements", "grid", "loweredRows", "loweredBy", "hydrogenBetween", "nonMetals", "staircase", "questions"});

    ElementTable t;
    const QJsonArray elements = r.array(o.value(QLatin1String("elements")), QStringLiteral("elements"), kCells);
    for (qsizetype i = 0; i < elements.size(); ++i) {
        const QString field = QStringLiteral("elements[%1]").arg(i);
        const QJsonObject e = elements[i].toObject();
        r.onlyKeys(e, field, {"number", "symbol", "name", "mass"});
        if (r.whole(e.value(QLatin1String("number")), field + QStringLiteral(".number"), 1, kCells) != i + 1)
            r.fail(field + QStringLiteral(".number"), QStringLiteral("must be %1: the elements go in order").arg(i + 1));
        t.elements.push_back({r.text(e.value(QLatin1String("symbol")), field + QStringLiteral(".symbol")),
                              r.text(e.value(QLatin1String("name")), field + QStringLiteral(".name")),
                              r.text(e.value(QLatin1String("mass")), field + QStringLiteral(".mass"))});
    }

    QSet<int> placed;
    const QJsonArray grid = r.array(o.value(QLatin1String("grid")), QStringLiteral("grid"));
    for (qsizetype i = 0; i < grid.size(); ++i) {
        const QString field = QStringLiteral("grid[%1]").arg(i);
        const QJsonObject g = grid[i].toObject();
        r.onlyKeys(g, field, {"cells", "row", "firstColumn"});
        CellRun run;
        std::tie(run.first, run.last) = r.cellRange(g.value(QLatin1String("cells")), field + QStringLiteral(".cells"));
        run.row = r.whole(g.value(QLatin1String("row")), field + QStringLiteral(".row"), 0, 8);
        run.firstColumn = r.whole(g.value(QLatin1String("firstColumn")), field + QStringLiteral(".firstColumn"), 0,
                                  kColumns - 1 - (run.last - run.first));
        for (int c = run.first; c <= run.last; ++c)
            if (c == 0 || placed.contains(c))
                r.fail(field + QStringLiteral(".cells"), QStringLiteral("cell %1 is placed twice").arg(c));
            else
                placed.insert(c);
        t.grid.push_back(run);
    }
    if (placed.size() != kCells - 1)
        r.fail(QStringLiteral("grid"), QStringLiteral("places %1 of the cells 1 to %2").arg(placed.size()).arg(kCells - 1));

    for (const QJsonValue& v : r.array(o.value(QLatin1String("loweredRows")), QStringLiteral("loweredRows")))
        t.loweredRows.push_back(r.whole(v, QStringLiteral("loweredRows"), 0, 8));
    t.loweredBy = r.whole(o.value(QLatin1String("loweredBy")), QStringLiteral("loweredBy"), 0, 11520);
    t.hydrogenBetween = r.cellRange(o.value(QLatin1String("hydrogenBetween")), QStringLiteral("hydrogenBetween"));
    const QJsonArray nonMetals = r.array(o.value(QLatin1String("nonMetals")), QStringLiteral("nonMetals"));
    for (qsizetype i = 0; i < nonMetals.size(); ++i)
        t.nonMetals.push_back(r.cellRange(nonMetals[i], QStringLiteral("nonMetals[%1]").arg(i)));
    const QJsonArray stairs = r.array(o.value(QLatin1String("staircase")), QStringLiteral("staircase"));
    for (qsizetype i = 0; i < stairs.size(); ++i) {
        const QString field = QStringLiteral("staircase[%1]").arg(i);
        const QJsonObject st = stairs[i].toObject();
        r.onlyKeys(st, field, {"cell", "edge", "trim"});
        StairLine line;
        line.cell = r.whole(st.value(QLatin1String("cell")), field + QStringLiteral(".cell"), 0, kCells - 1);
        const QString edge = r.text(st.value(QLatin1String("edge")), field + QStringLiteral(".edge"));
        if (edge != QLatin1String("left") && edge != QLatin1String("bottom"))
            r.fail(field + QStringLiteral(".edge"), QStringLiteral("must be \"left\" or \"bottom\""));
        line.leftEdge = edge == QLatin1String("left");
        line.trim = r.whole(st.value(QLatin1String("trim")), field + QStringLiteral(".trim"), 0, 810);
        t.staircase.push_back(line);
    }
    t.questions = r.questions(o.value(QLatin1String("questions")), QStringLiteral("questions"));
    return t;
}

const ElementTable& elementTable()
{
    static const ElementTable table = [] {
        const QString path = QStringLiteral(":/content/tables/elements.json");
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            throw ql::ContentError(path + QStringLiteral(": cannot be read"));
        return parseElementTable(QStringLiteral("tables/elements.json"), f.readAll());
    }();
    return table;
}

} // namespace quillon
