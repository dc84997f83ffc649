#include "symbols.h"
#include "frame/windowclasses.h"

#include "platform/random.h"

#include <utility>

namespace quillon {

namespace {

constexpr int16_t kItems = 6;
constexpr int kShufflePasses = 50;

} // namespace

const std::array<const char*, Symbols::kElements>& Symbols::symbolList()
{
    static const std::array<const char*, kElements> list = {
        "H", "He", "Li", "Mg", "B", "C", "N", "O", "F", "Ne", "Na", "K",
        "Ca", "Rb", "Cs", "Hg", "Fe", "Au", "Ag", "Ar", "Kr", "I", "Br", "Cl",
    };
    return list;
}

const std::array<const char*, Symbols::kElements>& Symbols::nameList()
{
    static const std::array<const char*, kElements> list = {
        "hydrogen", "helium",  "lithium",  "magnesium", "boron", "carbon", "nitrogen", "oxygen",
        "fluorine", "neon",    "sodium",   "potassium", "calcium", "rubidium", "caesium", "mercury",
        "iron",     "gold",    "silver",   "argon",     "krypton", "iodine",   "bromine", "chlorine",
    };
    return list;
}

Symbols::Symbols() : DragMatchPage(QStringLiteral("symbols")) { requireItems(kItems); }

void Symbols::setUpExercise()
{
    elementnames();
    calculate();
    storeItemCount(kItems);
    // The cards already carry the dealt names: the boxes' captions are not copied.
    DragSetUp(CopyAnswers::No);
    resetlabels();
}

void Symbols::NewQuestion()
{
    CheckScoreButton().setVisible(false);
    ScoreLabel().setVisible(false);
    resetlabels();
    calculate();
}

void Symbols::resetlabels()
{
    cardsHome();
    DragSetUp(CopyAnswers::No);
}

void Symbols::calculate()
{
    for (int16_t i = 0; i < kElements; ++i)
        ShuffleOrder[static_cast<size_t>(i)] = i;
    ql::Randomize();
    for (int pass = 0; pass < kShufflePasses; ++pass) {
        for (size_t i = 0; i < kElements; ++i) {
            const auto r = static_cast<size_t>(ql::RandomChoice(kElements));
            std::swap(ShuffleOrder[i], ShuffleOrder[r]);
        }
    }
    for (int16_t i = 0; i < kItems; ++i) {
        const auto dealt = static_cast<size_t>(ShuffleOrder[static_cast<size_t>(i)]);
        label(QStringLiteral("Label5"), i).setCaption(PairSymbol[dealt]);
        AnswerCard(i).setCaption(PairName[dealt]);
    }
}

void Symbols::elementnames()
{
    for (size_t i = 0; i < kElements; ++i) {
        PairSymbol[i] = QString::fromLatin1(symbolList()[i]);
        PairName[i] = QString::fromLatin1(nameList()[i]);
    }
}

QUILLON_WINDOW_CLASS("symbols", Symbols)

} // namespace quillon
