/*
 * Shared base of the naming pages. The constructor reads and checks the three deal lists.
 * calculate runs at set-up and on New Questions: it hides the boxes, reseeds, lets the subclass
 * draw the rows, writes each row's elements and compound name, then DragSetUp moves each name onto
 * its card and empties the boxes.
 */
#include "Namingactivity.h"
#include "frame/windowclasses.h"

#include "platform/content.h"
#include "platform/contentreader.h"
#include "platform/random.h"

#include <QSet>

namespace quillon {

namespace {

constexpr int16_t kRows = 8;
// The most words a list may hold (the draws keep list places in 16 bits).
constexpr int kMostWords = 32767;

} // namespace

NamingActivityPage::NamingActivityPage(QString className, int leastNonMetals) : DragMatchPage(std::move(className))
{
    // Throws unless the content's drag items number eight.
    requireItems(kRows);
    const ql::WindowContent& content = ql::windowContent(contentName());
    ql::onlyDealLists(content, {QStringLiteral("metals"), QStringLiteral("nonMetals"), QStringLiteral("endings")});
    // The endings are looked up by non-metal index, so their list must be exactly as long as the
    // non-metal list.
    nonMetals_ = ql::dealList(content, QStringLiteral("nonMetals"), leastNonMetals, kMostWords);
    endings_ = ql::dealList(content, QStringLiteral("endings"), static_cast<int>(nonMetals_.size()), static_cast<int>(nonMetals_.size()));
    // Rows that share a non-metal need metals of different names.
    const int sharing = (kRows + static_cast<int>(nonMetals_.size()) - 1) / static_cast<int>(nonMetals_.size());
    // With six non-metals and eight rows, sharing is (8 + 5) / 6 = 2, so at least two metals are
    // needed. With eight non-metals it is 1.
    metals_ = ql::dealList(content, QStringLiteral("metals"), sharing, kMostWords);
    // A name listed twice counts once here, because only different names keep compound names
    // apart.
    if (QSet<QString>(metals_.begin(), metals_.end()).size() < sharing)
        ql::ContentReader(content, QStringLiteral("deal"))
            .fail(QStringLiteral("metals"), QStringLiteral("%1 rows share a non-metal, so at least %1 different metals are needed").arg(sharing));
}

void NamingActivityPage::drawNonMetalsInTurn(size_t rows)
{
    const int count = nonMetalCount();
    // Only the first row is random; the rest follow in list order. With six non-metals and a start
    // of 4, the rows get 4, 5, 0, 1, 2, 3, 4, 5.
    NonMetalIndex[0] = static_cast<int16_t>(ql::RandomChoice(count));
    for (size_t i = 1; i < rows; ++i)
        NonMetalIndex[i] = static_cast<int16_t>((static_cast<int>(i) + NonMetalIndex[0]) % count);
}

void NamingActivityPage::setUpExercise()
{
    // This records the item count without calling DragSetUp directly; calculate reaches it through
    // setlabels after the rows are written.
    storeItemCount(kRows);
    calculate();
}

void NamingActivityPage::NewQuestion()
{
    // The cards go home and the verdict and check button are hidden before the redraw.
    StartAgain();
    calculate();
}

void NamingActivityPage::calculate()
{
    const int n = itemCount();
    // The boxes stay hidden while their captions are rewritten; DragSetUp shows them again.
    for (int16_t i = 0; i < n; ++i)
        TargetBox(i).setVisible(false);
    ql::Randomize();
    drawRows();
    for (int16_t i = 0; i < n; ++i) {
        const auto row = static_cast<size_t>(i);
        // The ending is taken by the non-metal's index, so each non-metal keeps its own ending.
        MetalNames[row] = metals_[MetalIndex[row]];
        NonMetalNames[row] = nonMetals_[NonMetalIndex[row]];
        CompoundEndings[row] = endings_[NonMetalIndex[row]];
    }
    for (int16_t i = 0; i < n; ++i) {
        const auto row = static_cast<size_t>(i);
        // Label5 holds two labels per row: 2i for the metal and 2i+1 for the non-metal.
        label(QStringLiteral("Label5"), static_cast<int16_t>(2 * i)).setCaption(MetalNames[row]);
        label(QStringLiteral("Label5"), static_cast<int16_t>(2 * i + 1)).setCaption(NonMetalNames[row]);
        // The box caption is the row's answer, which setlabels then copies onto card i.
        TargetBox(i).setCaption(MetalNames[row] + QLatin1Char(' ') + CompoundEndings[row]);
    }
    setlabels();
}

void NamingActivityPage::setlabels() { DragSetUp(CopyAnswers::Yes); }

// Passing eight as the fewest non-metals means every row gets a different non-metal, so sharing is
// 1.
Namingactivity::Namingactivity() : NamingActivityPage(QStringLiteral("Namingactivity"), kRows) {}

void Namingactivity::drawRows()
{
    // Each row draws its metal on its own, so a metal may stand in several rows.
    for (size_t i = 0; i < kRows; ++i)
        MetalIndex[i] = static_cast<int16_t>(ql::RandomChoice(static_cast<int>(metals().size())));
    // The non-metals are drawn after the metals.
    drawNonMetalsInTurn(kRows);
}

QUILLON_WINDOW_CLASS("Namingactivity", Namingactivity)

} // namespace quillon
