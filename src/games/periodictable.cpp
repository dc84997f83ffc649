/*
 * Builds the periodic table page from the element table and keeps it on screen. Form_Load clones
 * the template cells and staircase lines, places them on the grid, and fills in the symbols,
 * names, rounded masses and colours. The first tick of Timer1 then shows every cell at once. A
 * mouse move over any of a cell's three labels copies that element into the panel. Arrays kept by
 * atomic number and arrays kept by cell differ by one, so cell i is element i + 1 throughout.
 */
#include "periodictable.h"
#include "frame/windowclasses.h"

#include "elementtable.h"

#include "platform/color.h"
#include "platform/numtext.h"
#include "platform/random.h"

#include <algorithm>

namespace quillon {

namespace {

const QString kBody = QStringLiteral("Label1");
const QString kSymbol = QStringLiteral("Label2");
const QString kNumber = QStringLiteral("Label4");
const QString kLine = QStringLiteral("Line1");
const QString kPanel = QStringLiteral("Label5");
const QString kPrompt = QStringLiteral("Label7");

// Index of the New Question button among the navigation buttons; any other index is ignored here.
constexpr int16_t kNewQuestion = 1;
// Every body starts in the metal colour, and setcolours repaints the non-metal ranges.
const QColor kMetal = ql::RGB(255, 153, 153);
const QColor kNonMetal = ql::RGB(153, 204, 255);

} // namespace

// Example: "6.94" shows as 7, while "[98]" is returned unchanged, so the bracketed form survives.
QString displayMass(const QString& stored)
{
    if (stored.startsWith(QLatin1Char('[')))
        return stored;
    return ql::Format0(ql::Val(stored));
}

Periodictable::Periodictable() : PageWindow(QStringLiteral("periodictable"))
{
    // One hover handler serves all three label arrays: the index passed is the cell, whichever of
    // its labels was touched.
    const auto hover = [this](int16_t i) { showElement(i); };
    onIndexed(kBody + QStringLiteral("_MouseMove"), hover);
    onIndexed(kSymbol + QStringLiteral("_MouseMove"), hover);
    onIndexed(kNumber + QStringLiteral("_MouseMove"), hover);
    onPlain(QStringLiteral("Timer1_Timer"), [this] { Timer1_Timer(); });
}

void Periodictable::Form_Load()
{
    PageWindow::Form_Load();
    showBar(BarPicture::GreyNoArrow);
    setBackColor(ql::QBColor(15));
    // Index 0 of every array is the content's template, so creation starts at 1.
    const auto lines = static_cast<int16_t>(elementTable().staircase.size());
    for (int16_t i = 1; i < lines; ++i)
        loadElement(kLine, i);
    for (int16_t i = 1; i < kCells; ++i) {
        loadElement(kNumber, i);
        loadElement(kSymbol, i);
        loadElement(kBody, i);
        label(kNumber, i).setCaption(ql::StrNoBlank(i + 1) + QLatin1Char(' '));
    }
    // Order matters here: the staircase reads the placed cell positions, and the symbols and
    // numbers are then moved to follow the bodies.
    placeCells();
    placeStaircase();
    setelements();
    setatomicmass();
    setcolours();
    // The symbol sits 255 twips below the body's top and the number 315 below the symbol, so the
    // three labels stack inside the cell.
    for (int16_t i = 0; i < kCells; ++i) {
        const ql::Label& body = label(kBody, i);
        ql::Label& symbol = label(kSymbol, i);
        symbol.Move(body.Left(), body.Top() + 255);
        label(kNumber, i).Move(symbol.Left(), symbol.Top() + 315);
    }
    // Nothing is made visible until Timer1 ticks.
    timer(QStringLiteral("Timer1")).setEnabled(true);
}

void Periodictable::placeCells()
{
    const ElementTable& table = elementTable();
    const ql::Label& first = label(kBody, 0);
    // The template cell's position in the content is the grid's origin. The pitch is one cell plus
    // 15 twips each way.
    const ql::Twips left0 = first.Left();
    const ql::Twips top0 = first.Top();
    const ql::Twips dx = first.Width() + 15;
    const ql::Twips dy = first.Height() + 15;
    for (const CellRun& run : table.grid) {
        const bool lowered = std::find(table.loweredRows.begin(), table.loweredRows.end(), run.row) != table.loweredRows.end();
        // Example: a run with firstColumn 12 and first 4 puts cell 6 in column 14, at left0 + 14 *
        // dx. Rows listed in loweredRows drop a further loweredBy.
        const ql::Twips top = top0 + run.row * dy + (lowered ? table.loweredBy : 0);
        for (int16_t i = run.first; i <= run.last; ++i)
            label(kBody, i).Move(left0 + (run.firstColumn + i - run.first) * dx, top);
    }
    // Hydrogen is centred between cells a and b only after the loop, because their positions are
    // set there. Its top is left as it was.
    const auto [a, b] = table.hydrogenBetween;
    label(kBody, 0).setLeft((label(kBody, a).Left() + label(kBody, b).Left()) / 2);
}

void Periodictable::placeStaircase()
{
    const std::vector<StairLine>& stairs = elementTable().staircase;
    for (size_t n = 0; n < stairs.size(); ++n) {
        const StairLine& s = stairs[n];
        const ql::Label& c = label(kBody, s.cell);
        const ql::Twips l = c.Left(), t = c.Top(), w = c.Width(), h = c.Height();
        // Line n exists for every stair because Form_Load created one line for each entry after
        // the template.
        ql::Line& line = this->line(kLine, static_cast<int16_t>(n));
        // A leftEdge line runs down the cell's left side and stops trim short of the bottom. Any
        // other line runs along the bottom edge, starting trim in from the left.
        if (s.leftEdge)
            line.setEnds(l, t, l, t + h - s.trim);
        else
            line.setEnds(l + s.trim, t + h, l + w, t + h);
        line.setVisible(true);
        line.ZOrder(1);
    }
}

void Periodictable::setelements()
{
    const ElementTable& table = elementTable();
    // Symbols and names are kept by atomic number, so cell i shows ElementSymbol[i + 1].
    for (int z = 1; z <= kCells; ++z)
        ElementSymbol[static_cast<size_t>(z)] = table.element(z).symbol;
    for (int16_t i = 0; i < kCells; ++i)
        label(kSymbol, i).setCaption(ElementSymbol[static_cast<size_t>(i + 1)]);
    for (int z = 1; z <= kCells; ++z)
        ElementName[static_cast<size_t>(z)] = table.element(z).name;
}

void Periodictable::setatomicmass()
{
    const ElementTable& table = elementTable();
    // The table is reread first, so each load rounds the stored values rather than the text left
    // by the last load.
    for (int16_t i = 0; i < kCells; ++i)
        ElementMass[static_cast<size_t>(i)] = table.element(i + 1).mass;
    for (int16_t i = 0; i < kCells; ++i) {
        QString& mass = ElementMass[static_cast<size_t>(i)];
        mass = displayMass(mass);
        label(kBody, i).setCaption(mass + QLatin1Char(' '));
    }
}

void Periodictable::setcolours()
{
    for (int16_t i = 0; i < kCells; ++i)
        label(kBody, i).setBackColor(kMetal);
    // Ranges are inclusive cell indices. They are painted after the all-metal pass, so a non-metal
    // range overrides it.
    for (const auto& [first, last] : elementTable().nonMetals)
        for (int16_t i = first; i <= last; ++i)
            label(kBody, i).setBackColor(kNonMetal);
}

void Periodictable::Timer1_Timer()
{
    for (int16_t i = 0; i < kCells; ++i) {
        label(kBody, i).setVisible(true);
        label(kSymbol, i).setVisible(true);
        label(kNumber, i).setVisible(true);
    }
    // The timer is disabled after one tick, so the reveal happens once for each time Form_Load
    // enables it.
    timer(QStringLiteral("Timer1")).setEnabled(false);
}

void Periodictable::showElement(int16_t cell)
{
    // The panel copies the labels' captions, so it shows the rounded mass and the number with its
    // trailing space. Panel 4 is not touched.
    label(kPanel, 1).setCaption(label(kBody, cell).Caption());
    label(kPanel, 2).setCaption(ElementName[static_cast<size_t>(cell + 1)]);
    label(kPanel, 3).setCaption(label(kSymbol, cell).Caption());
    label(kPanel, 5).setCaption(label(kNumber, cell).Caption());
}

void Periodictable::navButtonClicked(int16_t index)
{
    if (index == kNewQuestion)
        calculate();
}

// The prompt of "New Question". The button is hidden and nothing shows it, so this never
// runs on the page as it stands; it marks the answers in CorrectElement and shows the prompt.
void Periodictable::calculate()
{
    const QuestionSets& q = elementTable().questions;
    // The marks are cleared first so that only the chosen question's answers are marked. Indexing
    // is by atomic number.
    CorrectElement.fill(0);
    const auto mark = [this](int z) { CorrectElement[static_cast<size_t>(z)] = 1; };
    ql::Randomize();
    QuestionCategory = static_cast<int16_t>(ql::RandomChoice(3));
    ql::Label& prompt = label(kPrompt, 0);
    if (QuestionCategory == 2) {
        const auto p = static_cast<size_t>(ql::RandomChoice(static_cast<int>(q.periods.size())));
        prompt.setCaption(q.periodPrompt + ql::Str(static_cast<double>(p + 1)));
        // Periods are inclusive atomic-number ranges, and the prompt shows p + 1, so the first
        // listed range is called period 1.
        for (int z = q.periods[p].first; z <= q.periods[p].second; ++z)
            mark(z);
    } else if (QuestionCategory == 1) {
        const FamilyQuestion& f = q.families[static_cast<size_t>(ql::RandomChoice(static_cast<int>(q.families.size())))];
        prompt.setCaption(f.prompt);
        for (int z : f.elements)
            mark(z);
        // A family with a valid bodyColour also takes every cell that setcolours painted that
        // colour, marked as atomic number i + 1.
        if (f.bodyColour.isValid())
            for (int16_t i = 0; i < kCells; ++i)
                if (label(kBody, i).BackColor() == f.bodyColour)
                    mark(i + 1);
    } else {
        // A group question sets no prompt of its own: the label keeps what it showed before.
        for (int z : q.groups[static_cast<size_t>(ql::RandomChoice(static_cast<int>(q.groups.size())))])
            mark(z);
    }
    prompt.setVisible(true);
}

QUILLON_WINDOW_CLASS("periodictable", Periodictable)

} // namespace quillon
