// The quizzes' tables in content agree with chemistry, and malformed tables are refused
// with the file, the row and the field.
#include "exercises/quiz/quiztables.h"
#include "platform/basics.h"
#include "platform/content.h"

#include <QHash>
#include <gtest/gtest.h>

using namespace quillon;

namespace {

// Atomic numbers, hydrogen to calcium.
const QHash<QString, int> kAtomicNumber = {
    {"H", 1},   {"He", 2},  {"Li", 3},  {"Be", 4},  {"B", 5},   {"C", 6},   {"N", 7},
    {"O", 8},   {"F", 9},   {"Ne", 10}, {"Na", 11}, {"Mg", 12}, {"Al", 13}, {"Si", 14},
    {"P", 15},  {"S", 16},  {"Cl", 17}, {"Ar", 18}, {"K", 19},  {"Ca", 20},
};

// "2+" is +2, "-" is -1.
int chargeOf(const QString& text)
{
    // Empty charge text gives 0, which the ion test then refuses with ASSERT_NE.
    if (text.isEmpty())
        return 0;
    // The last character is the sign and is always dropped, whatever it is: "2+" keeps "2" and
    // gives +2, while "-" leaves no digits and gives -1.
    const int sign = text.endsWith(QLatin1Char('-')) ? -1 : 1;
    const QString digits = text.chopped(1);
    return sign * (digits.isEmpty() ? 1 : digits.toInt());
}

} // namespace

TEST(QuizTables, AtomsHaveTheirAtomicNumberOfElectrons)
{
    // The atoms must come in order of atomic number, so the entry at index i must have atomic
    // number i + 1; hydrogen is first.
    const auto atoms = readShellParticles(ql::windowContent(QStringLiteral("dotcross")), "atoms");
    ASSERT_EQ(atoms.size(), 20u);
    for (size_t i = 0; i < atoms.size(); ++i) {
        SCOPED_TRACE(atoms[i].symbol.toStdString());
        ASSERT_TRUE(kAtomicNumber.contains(atoms[i].symbol));
        // The `<<` text shows only when the check fails, and says which rule the row broke.
        EXPECT_EQ(kAtomicNumber[atoms[i].symbol], static_cast<int>(i) + 1) << "in order of atomic number";
        EXPECT_EQ(electronCount(atoms[i].configuration), kAtomicNumber[atoms[i].symbol]);
        // Crosses count gained electrons, as the ion test checks, so a neutral atom has none.
        EXPECT_TRUE(atoms[i].crosses.empty());
    }
}

TEST(QuizTables, IonsHaveLostOrGainedTheirCharge)
{
    const auto ions = readShellParticles(ql::windowContent(QStringLiteral("dotcrossions")), "ions");
    ASSERT_EQ(ions.size(), 12u);
    for (const ShellParticle& ion : ions) {
        SCOPED_TRACE(ion.symbol.toStdString());
        ASSERT_TRUE(kAtomicNumber.contains(ion.symbol));
        // For O with "2-", the charge is -2, so the expected electron count is 8 - (-2) = 10 and
        // two crosses are expected. For Na with "+", the count is 10 and no crosses are expected.
        const int charge = chargeOf(ion.charge);
        ASSERT_NE(charge, 0);
        EXPECT_EQ(electronCount(ion.configuration), kAtomicNumber[ion.symbol] - charge);
        EXPECT_EQ(static_cast<int>(ion.crosses.size()), charge < 0 ? -charge : 0) << "a cross per gained electron";
        for (int16_t c : ion.crosses)
            EXPECT_LT(c, electronCount(ion.configuration));
    }
}

TEST(QuizTables, MoleculeKindsAgreeWithTheirFormulas)
{
    const auto molecules = readMolecules(ql::windowContent(QStringLiteral("moleculesmodels")));
    ASSERT_EQ(molecules.size(), 12u);
    for (const MoleculeRow& m : molecules) {
        SCOPED_TRACE(m.key.toStdString());
        // An element's formula is one kind of atom: a single capital letter.
        int capitals = 0;
        // "O2" has one capital and must be an Element; "CO2" has two and must not be. "Cl2" still
        // counts one, because 'l' is lowercase.
        for (QChar c : m.formula)
            capitals += c.isUpper() ? 1 : 0;
        EXPECT_EQ(m.kind == QLatin1String("Element"), capitals == 1);
        // The digit goes into the formula's gap when it has one.
        EXPECT_EQ(m.formula.contains(QLatin1Char(' ')), m.digitLeft.has_value());
    }
}

// A small table with one fault each; the error names the file, the row and the field.
TEST(QuizTables, MalformedTablesAreRefused)
{
    // Each case pairs a quiz fragment with the list to read and the field its error must name.
    const struct {
        const char* quiz;
        const char* list;
        const char* field;
    } cases[] = {
        {R"({"ions": [{"symbol": "Li", "configuration": "2", "charge": "+"}, {"symbol": "O", "configuration": "2,8", "charge": "2-", "crosses": [2, 10]}]})", "ions", "ions[1].crosses"},
        {R"({"ions": [{"symbol": "Li", "configuration": "2,x", "charge": "+"}]})", "ions", "ions[0].configuration"},
        {R"({"ions": [{"configuration": "2", "charge": "+"}]})", "ions", "ions[0].symbol"},
        {R"({"ions": [{"symbol": "Li", "configuration": "2", "charge": "+", "colour": "red"}]})", "ions", "ions[0].colour"},
        {R"({"ions": [], "atoms": []})", "ions", "atoms"},
        {R"({"questions": [{"statement": "A", "answer": 3}]})", "questions", "questions[0].answer"},
        {R"({"questions": [{"statement": "A", "picture": "Images\\x.jpg", "answer": 1}]})", "questions", "questions[0].statement"},
        {R"({"molecules": [{"key": "O2", "kind": "Element", "formula": "O", "digit": 2, "name": "Oxygen"}]})", "molecules", "molecules[0].digit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quiz);
        const QByteArray json = QByteArrayLiteral(R"({"window": "Bad", "quiz": )") + c.quiz + "}";
        const ql::WindowContent content = ql::parseWindowContent(QStringLiteral("Bad.json"), json);
        try {
            const QString list = QString::fromLatin1(c.list);
            // "questions" and "molecules" have their own readers; any other name, such as "ions",
            // is read as a shell-particle list.
            if (list == QLatin1String("questions"))
                readSubstanceQuestions(content);
            else if (list == QLatin1String("molecules"))
                readMolecules(content);
            else
                readShellParticles(content, c.list);
            // This line runs only when the reader threw nothing.
            ADD_FAILURE() << "accepted";
        } catch (const ql::ContentError& e) {
            const QString what = QString::fromUtf8(e.what());
            // In the first case, O at 2- has 10 electrons, so its cross 10 is not below the
            // electron count that the ion test requires.
            EXPECT_TRUE(what.startsWith(QStringLiteral("Bad.json:1: quiz."))) << e.what();
            EXPECT_TRUE(what.contains(QString::fromLatin1(c.field))) << e.what();
        }
    }
}
