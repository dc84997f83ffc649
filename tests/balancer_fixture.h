// Shared by the equation-balancer tests: the two pages' equations as the course states them,
// opening a page, the pupil's presses, and what the pupil reads off the window.
#pragma once

#include "course_fixture.h"

#include "exercises/quiz/equationbalancerpage.h"
#include "platform/numtext.h"

#include <QMap>
#include <QRegularExpression>
#include <array>
#include <stdexcept>
#include <vector>

namespace testing_quillon {

inline constexpr int kExamplesPage = 54;
inline constexpr int kActivityPage = 55;

// One equation: its formula texts (a blank where a subscript stands), right coefficients and
// how it reads balanced.
struct Equation {
    std::array<const char*, 4> terms;
    std::array<int, 4> right;
    const char* reads;
};

inline const std::vector<Equation>& activityEquations()
{
    static const std::vector<Equation> e = {
        {{"Fe O", "Al", "Al O", "Fe"}, {1, 2, 1, 2}, "Fe2O3 + 2Al → Al2O3 + 2Fe"},
        {{"C H", "O", "CO", "H O"}, {1, 3, 2, 2}, "C2H4 + 3O2 → 2CO2 + 2H2O"},
        {{"CH", "O", "CO", "H O"}, {1, 2, 1, 2}, "CH4 + 2O2 → CO2 + 2H2O"},
        {{"Mg", "O", "MgO", ""}, {2, 1, 2, 0}, "2Mg + O2 → 2MgO"},
        {{"H", "O", "H O", ""}, {2, 1, 2, 0}, "2H2 + O2 → 2H2O"},
        {{"Na", "Cl", "NaCl", ""}, {2, 1, 2, 0}, "2Na + Cl2 → 2NaCl"},
        {{"NaNO", "", "NaNO", "O"}, {2, 0, 2, 1}, "2NaNO3 → 2NaNO2 + O2"},
        {{"Fe O", "H", "Fe", "H O"}, {1, 4, 3, 4}, "Fe3O4 + 4H2 → 3Fe + 4H2O"},
        {{"H SO", "NaOH", "Na SO", "H O"}, {1, 2, 1, 2}, "H2SO4 + 2NaOH → Na2SO4 + 2H2O"},
    };
    return e;
}

inline const std::vector<Equation>& exampleEquations()
{
    static const std::vector<Equation> e = {
        {{"H", "O", "H O", ""}, {2, 1, 2, 0}, "2H2 + O2 → 2H2O"},
        {{"Na", "Cl", "NaCl", ""}, {2, 1, 2, 0}, "2Na + Cl2 → 2NaCl"},
        {{"Fe O", "H", "Fe", "H O"}, {1, 4, 3, 4}, "Fe3O4 + 4H2 → 3Fe + 4H2O"},
    };
    return e;
}

inline const std::vector<Equation>& equationsOf(int page) { return page == kExamplesPage ? exampleEquations() : activityEquations(); }
inline int maxOf(int page) { return page == kExamplesPage ? 4 : 9; }

// Atoms of a formula written with its digits ("Fe3O4": Fe 3, O 4).
inline QMap<QString, int> atomsOf(const QString& formula)
{
    QMap<QString, int> atoms;
    static const QRegularExpression element(QStringLiteral("([A-Z][a-z]?)(\\d*)"));
    for (auto it = element.globalMatch(formula); it.hasNext();) {
        const auto m = it.next();
        atoms[m.captured(1)] += m.captured(2).isEmpty() ? 1 : m.captured(2).toInt();
    }
    return atoms;
}

// The formula of a term with its digits, from how the equation reads ("2H2O" -> "H2O").
inline QStringList formulasOf(const Equation& e)
{
    QStringList out;
    for (QString side : QString::fromUtf8(e.reads).split(QStringLiteral(" → "))) {
        for (QString term : side.split(QStringLiteral(" + "))) {
            int i = 0;
            while (i < term.size() && term[i].isDigit())
                ++i;
            out << term.mid(i);
        }
    }
    return out;
}

class BalancerTest : public CourseTest {
protected:
    quillon::EquationBalancerPage& open(int page) { return openPageAs<quillon::EquationBalancerPage>(page); }

    static void press(quillon::EquationBalancerPage& p, const char* name, int index)
    {
        Pupil(p).click(p.control(QString::fromLatin1(name), static_cast<int16_t>(index)));
    }
    static void plus(quillon::EquationBalancerPage& p, int k, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            press(p, "Command1", 2 * k);
    }
    static void minus(quillon::EquationBalancerPage& p, int k, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            press(p, "Command1", 2 * k + 1);
    }
    static void newQuestion(quillon::EquationBalancerPage& p) { press(p, "Label3", 1); }
    static void answer(quillon::EquationBalancerPage& p) { press(p, "Label3", 2); }
    static void check(quillon::EquationBalancerPage& p) { press(p, "Label1", 0); }

    // The feedback line's text while it is shown, "" while it is hidden.
    static QString feedback(quillon::EquationBalancerPage& p)
    {
        ql::Label& f = p.label(QStringLiteral("Label7"), 1);
        return f.Visible() ? f.Caption() : QString();
    }
    static bool visible(quillon::EquationBalancerPage& p, const char* name, int index)
    {
        return p.control(QString::fromLatin1(name), static_cast<int16_t>(index)).Visible();
    }
    static bool plusShown(quillon::EquationBalancerPage& p, int k) { return visible(p, "Command1", 2 * k); }
    static bool minusShown(quillon::EquationBalancerPage& p, int k) { return visible(p, "Command1", 2 * k + 1); }
    static bool boxShown(quillon::EquationBalancerPage& p, int k) { return visible(p, "Label5", k); }
    // What the box of term k says: its caption while shown, "hidden" while hidden.
    static QString box(quillon::EquationBalancerPage& p, int k)
    {
        ql::Label& b = p.label(QStringLiteral("Label5"), static_cast<int16_t>(k));
        return b.Visible() ? b.Caption() : QStringLiteral("hidden");
    }
    // The coefficient the pupil reads in front of a formula: nothing in front (no box, or an
    // empty one) means 1.
    static int shownCoefficient(quillon::EquationBalancerPage& p, int k)
    {
        ql::Label& b = p.label(QStringLiteral("Label5"), static_cast<int16_t>(k));
        return b.Visible() && !b.Caption().isEmpty() ? static_cast<int>(ql::Val(b.Caption())) : 1;
    }

    static std::array<QString, 4> formulas(quillon::EquationBalancerPage& p)
    {
        std::array<QString, 4> f;
        for (int k = 0; k < 4; ++k)
            f[k] = p.label(QStringLiteral("Label2"), static_cast<int16_t>(k)).Caption();
        return f;
    }

    // Which of the page's equations is shown, by its formulas; -1 for none.
    static int shownEquation(quillon::EquationBalancerPage& p, int page)
    {
        const auto& eqs = equationsOf(page);
        const auto shown = formulas(p);
        for (int q = 0; q < static_cast<int>(eqs.size()); ++q) {
            bool same = true;
            for (int k = 0; k < 4; ++k)
                same = same && shown[k] == QString::fromUtf8(eqs[q].terms[k]);
            if (same)
                return q;
        }
        return -1;
    }

    // Presses New Question until equation q shows.
    static void goToEquation(quillon::EquationBalancerPage& p, int page, int q)
    {
        for (int i = 0; i <= static_cast<int>(equationsOf(page).size()) && shownEquation(p, page) != q; ++i)
            newQuestion(p);
        if (shownEquation(p, page) != q)
            throw std::runtime_error("equation never shown");
    }
};

} // namespace testing_quillon
