// Page 23, the molecular model viewer, worked through its window: the cycle of twelve
// molecules from hydrogen, the answers of each, the question text that only takes the
// hand, the buttons, and a molecule whose picture cannot be read.
#include "course_fixture.h"

#include "exercises/quiz/moleculesmodels.h"
#include "frame/intro0.h"
#include "platform/fonts.h"

#include <QFontMetricsF>

using namespace quillon;
using namespace testing_quillon;

namespace {

constexpr int kPage = 23;

struct MoleculeCase {
    const char* key;
    const char* kind;
    const char* formula;
    const char* digit;
    const char* name;
    bool digitInGap; // the digit stands 300 twips right of the formula's left edge
};

// From the opening on: hydrogen first, then round the cycle back to hydrogen. Hydrogen
// sulphide is H2S: "H S" with its digit in the gap, as water's.
const MoleculeCase kCycle[] = {
    {"H2", "Element", "H", "2", "Hydrogen", false},
    {"H2O", "Compound", "H O", "2", "Water", true},
    {"CH4", "Compound", "CH", "4", "Methane", false},
    {"SO2", "Compound", "SO", "2", "Sulphur dioxide", false},
    {"NH3", "Compound", "NH", "3", "Ammonia", false},
    {"HCl", "Compound", "HCl", "", "Hydrochloric Acid", false},
    {"N2", "Element", "N", "2", "Nitrogen", false},
    {"HS", "Compound", "H S", "2", "Hydrogen sulphide", true},
    {"O2", "Element", "O", "2", "Oxygen", false},
    {"CCl4", "Compound", "CCl", "4", "Carbon tetrachloride", false},
    {"CO", "Compound", "CO", "", "Carbon monoxide", false},
    {"CO2", "Compound", "CO", "2", "Carbon dioxide", false},
    {"H2", "Element", "H", "2", "Hydrogen", false},
};

ql::Label& answer(ql::Form& page, int i) { return page.label(QStringLiteral("Label1"), static_cast<int16_t>(i)); }
ql::Label& button(ql::Form& page, int i) { return page.label(QStringLiteral("Label3"), static_cast<int16_t>(i)); }
ql::Image& model(ql::Form& page) { return page.image(QStringLiteral("Image2")); }
void pressAnswer(ql::Form& page) { Pupil(page).click(button(page, 2)); }
void newMolecule(ql::Form& page) { Pupil(page).click(button(page, 3)); }

bool anyAnswerShown(ql::Form& page)
{
    for (int i = 0; i < 4; ++i)
        if (answer(page, i).Visible())
            return true;
    return false;
}

struct Answers {
    QStringList captions;
    QList<ql::Twips> lefts;
    bool operator==(const Answers&) const = default;
};
Answers answersOf(ql::Form& page)
{
    Answers a;
    for (int i = 0; i < 4; ++i) {
        a.captions << answer(page, i).Caption();
        a.lefts << answer(page, i).Left();
    }
    return a;
}

} // namespace

// The cycle, and each molecule's answers: kind, formula, subscript digit and name, the digit
// right after the formula's letters or in its gap.
TEST_F(CourseTest, MoleculeCycleAndItsAnswers)
{
    ql::Form& page = openPage(kPage);
    bool first = true;
    for (const MoleculeCase& m : kCycle) {
        SCOPED_TRACE(m.key);
        if (!first)
            newMolecule(page);
        first = false;
        EXPECT_TRUE(model(page).Visible());
        EXPECT_EQ(model(page).picture().path(), QStringLiteral("Images\\%1.jpg").arg(QString::fromLatin1(m.key)));
        EXPECT_FALSE(model(page).picture().isEmpty());
        EXPECT_GE(model(page).Width(), model(page).picture().size().width() * ql::kTwipsPerPixel) << "the whole picture shows";
        EXPECT_GE(model(page).Height(), model(page).picture().size().height() * ql::kTwipsPerPixel) << "the whole picture shows";
        EXPECT_FALSE(anyAnswerShown(page)) << "a new molecule's answers are hidden";

        pressAnswer(page);
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(answer(page, i).Visible()) << i << ", the digit label too when it is empty";
        EXPECT_EQ(answer(page, 0).Caption(), QString::fromLatin1(m.kind));
        EXPECT_EQ(answer(page, 1).Caption(), QString::fromLatin1(m.formula));
        EXPECT_EQ(answer(page, 3).Caption(), QString::fromLatin1(m.digit));
        EXPECT_EQ(answer(page, 2).Caption(), QString::fromLatin1(m.name));

        const ql::Label& formula = answer(page, 1);
        const ql::Label& digit = answer(page, 3);
        if (m.digitInGap) {
            EXPECT_FLOAT_EQ(digit.Left(), formula.Left() + 300);
        } else {
            const qreal letters = QFontMetricsF(ql::makeFont(formula.font())).horizontalAdvance(formula.Caption()) * ql::kTwipsPerPixel;
            EXPECT_GE(digit.Left(), formula.Left() + letters - 15) << "over the letters";
            EXPECT_LE(digit.Left(), formula.Left() + letters + 45) << "away from the letters";
        }
        EXPECT_FLOAT_EQ(digit.Top(), formula.Top() + 240) << "a subscript";

        const Answers once = answersOf(page);
        pressAnswer(page);
        EXPECT_EQ(answersOf(page), once) << "Answer again changes nothing";
    }
}

// The question text takes the hand like a button, but a click on it does nothing, and
// no button lights up under the pointer.
TEST_F(CourseTest, MoleculeQuestionTextOnlyTakesTheHand)
{
    ql::Form& page = openPage(kPage);
    const ql::Picture hand = ql::LoadPicture(QStringLiteral("Images\\H_POINT.cur"));
    Pupil(page).hover(button(page, 0));
    EXPECT_EQ(page.MouseIcon(), hand);
    EXPECT_EQ(button(page, 0).BackStyle(), 0);
    Pupil(page).click(button(page, 0));
    EXPECT_EQ(model(page).picture().path(), QStringLiteral("Images\\H2.jpg"));
    EXPECT_FALSE(anyAnswerShown(page));
    Pupil(page).moveTo(7000, 7500);
    EXPECT_TRUE(page.MouseIcon().isEmpty());
    Pupil(page).hover(button(page, 3));
    EXPECT_EQ(page.MouseIcon(), hand);
}

// Opened again, the cycle starts again at hydrogen.
TEST_F(CourseTest, MoleculeCycleStartsAgainOnEveryOpen)
{
    for (int visit = 0; visit < 2; ++visit) {
        ql::Form& page = openPage(kPage);
        EXPECT_EQ(model(page).picture().path(), QStringLiteral("Images\\H2.jpg")) << visit;
        newMolecule(page);
        newMolecule(page);
        EXPECT_EQ(model(page).picture().path(), QStringLiteral("Images\\CH4.jpg"));
        Pupil(page).click(button(page, 1));
        settle();
    }
}

// A molecule whose picture is missing: the picture area stays empty, no message, its
// answers still show, and the next molecule shows its picture.
TEST_F(CourseTest, MissingMoleculePictureIsSkipped)
{
    menuWindow().Load();
    Moleculesmodels page(QStringLiteral("MoleculesMissing"));
    page.Show();
    EXPECT_FALSE(model(page).Visible()) << "the first molecule's picture cannot be read";
    pressAnswer(page);
    EXPECT_EQ(answer(page, 2).Caption(), QStringLiteral("Nowhere"));
    EXPECT_TRUE(answer(page, 2).Visible());
    newMolecule(page);
    EXPECT_TRUE(model(page).Visible());
    EXPECT_EQ(model(page).picture().path(), QStringLiteral("Images\\O2.jpg"));
    EXPECT_FALSE(anyAnswerShown(page));
    newMolecule(page);
    EXPECT_EQ(model(page).picture().path(), QStringLiteral("Images\\H2.jpg")) << "round the cycle";
    page.Unload();
}
