/*
 * Reads and checks the element table file. parseElementTable walks each top-level key in turn
 * through a Reader, which adds range-checked whole numbers, cell ranges and atomic-number lists to
 * ContentReader and builds the question sets. Any failed check reports its field path, such as
 * "grid[3].cells", and stops the parse. elementTable() parses the bundled file on its first call
 * and hands out the same table afterwards.
 */
#include "elementtable.h"

#include "platform/basics.h"
#include "platform/color.h"
#include "platform/contentreader.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

namespace quillon {

namespace {

constexpr int kCells = 111;
constexpr int kColumns = 18;

struct Reader : ql::ContentReader {
    using ql::ContentReader::ContentReader;

    // The keys of `o` are `keys`, all of them.
    void onlyKeys(const QJsonObject& o, const QString& field, std::initializer_list<const char*> keys) const
    {
        // After the base check, every listed key is also required, so with this reader the listed
        // keys are exactly the keys needed. A choice between keys is made by passing a different
        // list.
        ql::ContentReader::onlyKeys(o, field, keys);
        for (const char* k : keys)
            required(o, field, k);
    }

    QString text(const QJsonValue& v, const QString& field) const { return name(v, field); }

    int16_t whole(const QJsonValue& v, const QString& field, int lo, int hi) const { return whole16(v, field, lo, hi); }

    std::pair<int16_t, int16_t> cellRange(const QJsonValue& v, const QString& field) const
    {
        // Reads a two-entry array of cells 0 to 110 whose second cell is not before the first:
        // [56, 70] passes, and [70, 56] fails on the second entry.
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
        // An empty list is refused even though it has no bad entry, so each such question has at
        // least one element to answer it.
        if (out.empty())
            fail(field, QStringLiteral("names no element"));
        return out;
    }

    QuestionSets questions(const QJsonValue& v, const QString& field) const
    {
        const QJsonObject o = object(v, field);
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
            const QJsonObject fam = object(families[i], f);
            // The presence of bodyColour picks the form of the family: with it the keys checked
            // are prompt and bodyColour, without it prompt and elements.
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
        // Each of the three lists must have an entry; checking after reading lets a fault in a
        // single entry be reported first.
        if (q.periods.empty() || q.families.empty() || q.groups.empty())
            fail(field, QStringLiteral("each kind of question needs at least one entry"));
        return q;
    }
};

} // namespace

ElementTable parseElementTable(const QString& fileName, const QByteArray& json)
{
    const QJsonObject o = ql::parseJsonObject(fileName, json);
    const Reader r(fileName, json);
    r.onlyKeys(o, {},
               {"elements", "grid", "loweredRows", "loweredBy", "hydrogenBetween", "nonMetals", "staircase", "questions"});

    ElementTable t;
    const QJsonArray elements = r.array(o.value(QLatin1String("elements")), QStringLiteral("elements"), kCells);
    for (qsizetype i = 0; i < elements.size(); ++i) {
        const QString field = QStringLiteral("elements[%1]").arg(i);
        const QJsonObject e = r.object(elements[i], field);
        r.onlyKeys(e, field, {"number", "symbol", "name", "mass"});
        // Each entry must carry its own position plus one. If elements[4] says 6, the parse fails
        // with "must be 5", so gaps, duplicates and entries out of order are all caught.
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
        const QJsonObject g = r.object(grid[i], field);
        r.onlyKeys(g, field, {"cells", "row", "firstColumn"});
        CellRun run;
        std::tie(run.first, run.last) = r.cellRange(g.value(QLatin1String("cells")), field + QStringLiteral(".cells"));
        run.row = r.whole(g.value(QLatin1String("row")), field + QStringLiteral(".row"), 0, 8);
        // The highest first column leaves room for the whole run in the 18 columns. A run of cells
        // 2 to 9 (eight cells) may start at column 10 at most, and then ends at column 17.
        run.firstColumn = r.whole(g.value(QLatin1String("firstColumn")), field + QStringLiteral(".firstColumn"), 0,
                                  kColumns - 1 - (run.last - run.first));
        // Cell 0 is hydrogen's, placed by hydrogenBetween, so a run may not include it. Any other
        // cell already seen in an earlier run is a duplicate.
        for (int c = run.first; c <= run.last; ++c)
            if (c == 0 || placed.contains(c))
                r.fail(field + QStringLiteral(".cells"), QStringLiteral("cell %1 is placed twice").arg(c));
            else
                placed.insert(c);
        t.grid.push_back(run);
    }
    // With cell 0 barred and duplicates refused, 110 distinct cells means the runs cover cells 1
    // to 110 with no gap.
    if (placed.size() != kCells - 1)
        r.fail(QStringLiteral("grid"), QStringLiteral("places %1 of the cells 1 to %2").arg(placed.size()).arg(kCells - 1));

    for (const QJsonValue& v : r.array(o.value(QLatin1String("loweredRows")), QStringLiteral("loweredRows")))
        t.loweredRows.push_back(r.whole(v, QStringLiteral("loweredRows"), 0, 8));
    // Lowering ranges from 0 to 11520 twips; each lowered row is checked to 0 to 8, the same range
    // as a run's row.
    t.loweredBy = r.whole(o.value(QLatin1String("loweredBy")), QStringLiteral("loweredBy"), 0, 11520);
    t.hydrogenBetween = r.cellRange(o.value(QLatin1String("hydrogenBetween")), QStringLiteral("hydrogenBetween"));
    const QJsonArray nonMetals = r.array(o.value(QLatin1String("nonMetals")), QStringLiteral("nonMetals"));
    for (qsizetype i = 0; i < nonMetals.size(); ++i)
        t.nonMetals.push_back(r.cellRange(nonMetals[i], QStringLiteral("nonMetals[%1]").arg(i)));
    const QJsonArray stairs = r.array(o.value(QLatin1String("staircase")), QStringLiteral("staircase"));
    for (qsizetype i = 0; i < stairs.size(); ++i) {
        const QString field = QStringLiteral("staircase[%1]").arg(i);
        const QJsonObject st = r.object(stairs[i], field);
        r.onlyKeys(st, field, {"cell", "edge", "trim"});
        StairLine line;
        line.cell = r.whole(st.value(QLatin1String("cell")), field + QStringLiteral(".cell"), 0, kCells - 1);
        const QString edge = r.text(st.value(QLatin1String("edge")), field + QStringLiteral(".edge"));
        // Only the two spellings are accepted; leftEdge is then true for "left" and false for
        // "bottom".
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
    // A function-local static is parsed once, on first use. If the parse throws, the static stays
    // unset and the next call parses again, as the language requires.
    static const ElementTable table =
        parseElementTable(QStringLiteral("tables/elements.json"), ql::readContentFile(QStringLiteral(":/content/tables/elements.json")));
    return table;
}

} // namespace quillon
