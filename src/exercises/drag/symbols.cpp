/*
 * Six-card drag page whose symbol and name pairs come from two content lists; each deal shuffles
 * the whole list and shows its first six pairs, symbols on Label5 and names on the cards, so card
 * i belongs on box i.
 */
#include "symbols.h"
#include "frame/windowclasses.h"

#include "platform/content.h"
#include "platform/random.h"

#include <utility>

namespace quillon {

namespace {

constexpr int16_t kItems = 6;
constexpr int kShufflePasses = 50;

} // namespace

Symbols::Symbols() : DragMatchPage(QStringLiteral("symbols"))
{
    requireItems(kItems);
    const ql::WindowContent& content = ql::windowContent(contentName());
    ql::onlyDealLists(content, {QStringLiteral("symbols"), QStringLiteral("names")});
    symbols_ = ql::dealList(content, QStringLiteral("symbols"), kItems, kMostElements);
    // Both bounds are the symbol count, so the two lists pair up entry by entry.
    names_ = ql::dealList(content, QStringLiteral("names"), static_cast<int>(symbols_.size()), static_cast<int>(symbols_.size()));
}

void Symbols::setUpExercise()
{
    // The pair arrays must be filled before calculate() reads them.
    elementnames();
    calculate();
    storeItemCount(kItems);
    // The cards already carry the dealt names: the boxes' captions are not copied.
    DragSetUp(CopyAnswers::No);
    resetlabels();
}

void Symbols::NewQuestion()
{
    // CompletionTest never hides Check Score, so a new deal hides it here, together with the old
    // score.
    CheckScoreButton().setVisible(false);
    ScoreLabel().setVisible(false);
    // Cards go home before the new captions land on them.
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
    const auto elements = static_cast<int16_t>(symbols_.size());
    for (int16_t i = 0; i < elements; ++i)
        ShuffleOrder[static_cast<size_t>(i)] = i;
    ql::Randomize();
    for (int pass = 0; pass < kShufflePasses; ++pass) {
        // Each pass swaps every position with a randomly drawn one, fifty passes in all.
        for (size_t i = 0; i < static_cast<size_t>(elements); ++i) {
            const auto r = static_cast<size_t>(ql::RandomChoice(elements));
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
    for (qsizetype i = 0; i < symbols_.size(); ++i) {
        PairSymbol[static_cast<size_t>(i)] = symbols_[i];
        PairName[static_cast<size_t>(i)] = names_[i];
    }
}

QUILLON_WINDOW_CLASS("symbols", Symbols)

} // namespace quillon
