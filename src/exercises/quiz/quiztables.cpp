/*
 * Reads the three quiz tables (substance questions, shell particles, molecules) from the content's
 * "quiz" object through TableReader. TableReader checks that the quiz object holds only the
 * requested list, that the list has at least one row, and that each row carries only known keys.
 * Every field is read through it, so a fault names the list, the row index and the key.
 * electronCount and shellCount share the shells parser, which also checks configurations inside
 * readShellParticles.
 */
#include "quiztables.h"

#include "platform/basics.h"
#include "platform/content.h"
#include "platform/contentreader.h"

#include <QJsonArray>
#include <QJsonObject>

#include <initializer_list>

namespace quillon {

namespace {

// Reads one table of the "quiz" object; every fault names the file, the line, the row and the field.
class TableReader {
public:
    TableReader(const ql::WindowContent& content, const char* list)
        : r_(content, QStringLiteral("quiz")), list_(QString::fromLatin1(list))
    {
        // Only the requested list may stand in the quiz object; any other key there is refused.
        r_.onlyKeys(content.quiz, {}, {list});
        rows_ = r_.arrayAt(content.quiz, {}, list);
        // An empty table is refused here, so every reader returns at least one row.
        if (rows_.isEmpty())
            r_.fail(list_, QStringLiteral("must list at least one row"));
    }

    qsizetype size() const { return rows_.size(); }

    // Row i, whose keys must all be among `known`.
    QJsonObject row(qsizetype i, std::initializer_list<const char*> known)
    {
        // row_ is kept for the later text, number and fail calls, so they must follow this row()
        // call to name the right row, e.g. "molecules[4].name".
        row_ = QStringLiteral("%1[%2]").arg(list_).arg(i);
        const QJsonObject o = r_.object(rows_[i], row_);
        r_.onlyKeys(o, row_, known);
        return o;
    }

    QString text(const QJsonObject& o, const char* key, bool required = true) const
    {
        const QJsonValue v = o.value(QLatin1String(key));
        // An optional key that is absent reads as an empty string; a present key of the wrong type
        // still fails, even when optional.
        if (v.isUndefined() && !required)
            return {};
        return r_.text(v, ql::ContentReader::join(row_, key));
    }

    int16_t number(const QJsonValue& v, const QString& field, int low, int high) const
    {
        return r_.whole16(v, ql::ContentReader::join(row_, field), low, high);
    }

    // A fault of the current row's `field`.
    [[noreturn]] void fail(const QString& field, const QString& what) const { r_.fail(ql::ContentReader::join(row_, field), what); }

private:
    ql::ContentReader r_;
    QString list_;
    QString row_;
    QJsonArray rows_;
};

// "2,8,1" into its shells; refuses anything but whole numbers parted by commas.
std::vector<int> shells(const QString& configuration)
{
    std::vector<int> out;
    // An empty configuration means no electrons: zero shells, a sum of 0 and no fault.
    if (configuration.isEmpty())
        return out;
    for (const QString& part : configuration.split(QLatin1Char(','))) {
        bool ok = false;
        const int n = part.toInt(&ok);
        // A part that is not an integer or is below 1, as in "2,,8" or "2,0", throws ContentError;
        // this message names the configuration but not the row.
        if (!ok || n < 1)
            throw ql::ContentError(QStringLiteral("configuration \"%1\" is not shell counts parted by commas").arg(configuration));
        out.push_back(n);
    }
    return out;
}

} // namespace

int electronCount(const QString& configuration)
{
    int sum = 0;
    for (int n : shells(configuration))
        sum += n;
    return sum;
}

int shellCount(const QString& configuration) { return static_cast<int>(shells(configuration).size()); }

std::vector<SubstanceQuestion> readSubstanceQuestions(const ql::WindowContent& content)
{
    TableReader r(content, "questions");
    std::vector<SubstanceQuestion> out;
    for (qsizetype i = 0; i < r.size(); ++i) {
        const QJsonObject o = r.row(i, {"statement", "picture", "answer"});
        SubstanceQuestion q;
        q.statement = r.text(o, "statement", false);
        q.picture = r.text(o, "picture", false);
        // Exactly one of statement and picture must be non-empty; an empty string counts as
        // absent.
        if (q.statement.isEmpty() == q.picture.isEmpty())
            r.fail(QStringLiteral("statement"), QStringLiteral("a question has a statement or a picture, not both or neither"));
        q.answer = r.number(o.value(QLatin1String("answer")), QStringLiteral("answer"), 0, 2);
        out.push_back(q);
    }
    return out;
}

std::vector<ShellParticle> readShellParticles(const ql::WindowContent& content, const char* list)
{
    TableReader r(content, list);
    std::vector<ShellParticle> out;
    for (qsizetype i = 0; i < r.size(); ++i) {
        const QJsonObject o = r.row(i, {"symbol", "configuration", "charge", "crosses"});
        ShellParticle p;
        p.symbol = r.text(o, "symbol");
        p.configuration = r.text(o, "configuration");
        p.charge = r.text(o, "charge", false);
        int electrons = 0;
        // The parser's ContentError names no row, so it is caught and thrown again through the
        // reader, which adds the row and "configuration" to the field path.
        try {
            electrons = electronCount(p.configuration);
        } catch (const ql::ContentError& e) {
            r.fail(QStringLiteral("configuration"), QString::fromUtf8(e.what()));
        }
        const QJsonValue crosses = o.value(QLatin1String("crosses"));
        if (!crosses.isUndefined()) {
            if (!crosses.isArray())
                r.fail(QStringLiteral("crosses"), QStringLiteral("not a list of electron numbers"));
            for (const QJsonValue& c : crosses.toArray())
                p.crosses.push_back(r.number(c, QStringLiteral("crosses"), 0, electrons - 1));
        }
        out.push_back(p);
    }
    return out;
}

std::vector<MoleculeRow> readMolecules(const ql::WindowContent& content)
{
    TableReader r(content, "molecules");
    std::vector<MoleculeRow> out;
    for (qsizetype i = 0; i < r.size(); ++i) {
        const QJsonObject o = r.row(i, {"key", "kind", "formula", "digit", "name", "digitLeft"});
        MoleculeRow m;
        m.key = r.text(o, "key");
        m.kind = r.text(o, "kind");
        m.formula = r.text(o, "formula");
        m.digit = r.text(o, "digit");
        m.name = r.text(o, "name");
        // digitLeft is optional and may range from 0 to 15360; when it is absent the optional
        // stays empty.
        if (o.contains(QLatin1String("digitLeft")))
            m.digitLeft = r.number(o.value(QLatin1String("digitLeft")), QStringLiteral("digitLeft"), 0, 15360);
        out.push_back(m);
    }
    return out;
}

} // namespace quillon
