#include "Namingactivity.h"
#include "frame/windowclasses.h"

#include "platform/random.h"

namespace quillon {

namespace {

constexpr int16_t kRows = 8;

} // namespace

const std::array<const char*, NamingActivityPage::kMetals>& NamingActivityPage::metalList()
{
    static const std::array<const char*, kMetals> list = {
        "nickel",    "lithium",   "silver",  "copper", "lead",      "tin",    "iron",      "zinc",
        "aluminium", "magnesium", "calcium", "sodium", "potassium", "sodium", "aluminium", "cobalt",
    };
    return list;
}

NamingActivityPage::NamingActivityPage(QString className, Names nonMetals, Names endings)
    : DragMatchPage(std::move(className)), nonMetals_(nonMetals), endings_(endings)
{
    requireItems(kRows);
}

void NamingActivityPage::drawNonMetalsInTurn(size_t rows)
{
    const int count = nonMetalCount();
    NonMetalIndex[0] = static_cast<int16_t>(ql::RandomChoice(count));
    for (size_t i = 1; i < rows; ++i)
        NonMetalIndex[i] = static_cast<int16_t>((static_cast<int>(i) + NonMetalIndex[0]) % count);
}

void NamingActivityPage::setUpExercise()
{
    storeItemCount(kRows);
    calculate();
}

void NamingActivityPage::NewQuestion()
{
    StartAgain();
    calculate();
}

void NamingActivityPage::calculate()
{
    const int n = itemCount();
    for (int16_t i = 0; i < n; ++i)
        TargetBox(i).setVisible(false);
    ql::Randomize();
    drawRows();
    for (int16_t i = 0; i < n; ++i) {
        const auto row = static_cast<size_t>(i);
        MetalNames[row] = QString::fromLatin1(metalList()[static_cast<size_t>(MetalIndex[row])]);
        NonMetalNames[row] = QString::fromLatin1(nonMetals_[static_cast<size_t>(NonMetalIndex[row])]);
        CompoundEndings[row] = QString::fromLatin1(endings_[static_cast<size_t>(NonMetalIndex[row])]);
    }
    for (int16_t i = 0; i < n; ++i) {
        const auto row = static_cast<size_t>(i);
        label(QStringLiteral("Label5"), static_cast<int16_t>(2 * i)).setCaption(MetalNames[row]);
        label(QStringLiteral("Label5"), static_cast<int16_t>(2 * i + 1)).setCaption(NonMetalNames[row]);
        TargetBox(i).setCaption(MetalNames[row] + QLatin1Char(' ') + CompoundEndings[row]);
    }
    setlabels();
}

void NamingActivityPage::setlabels() { DragSetUp(CopyAnswers::Yes); }

const std::array<const char*, Namingactivity::kNonMetals>& Namingactivity::nonMetalList()
{
    static const std::array<const char*, kNonMetals> list = {
        "fluorine", "chlorine", "bromine", "iodine", "oxygen", "sulphur", "nitrogen", "carbon",
    };
    return list;
}

const std::array<const char*, Namingactivity::kNonMetals>& Namingactivity::endingList()
{
    static const std::array<const char*, kNonMetals> list = {
        "fluoride", "chloride", "bromide", "iodide", "oxide", "sulphide", "nitride", "carbide",
    };
    return list;
}

Namingactivity::Namingactivity() : NamingActivityPage(QStringLiteral("Namingactivity"), nonMetalList(), endingList()) {}

void Namingactivity::drawRows()
{
    // Each row draws its metal on its own, so a metal may stand in several rows.
    for (size_t i = 0; i < kRows; ++i)
        MetalIndex[i] = static_cast<int16_t>(ql::RandomChoice(kMetals));
    drawNonMetalsInTurn(kRows);
}

QUILLON_WINDOW_CLASS("Namingactivity", Namingactivity)

} // namespace quillon
