// Every text of the course as the pupil sees it, page by page and reveal step by reveal step:
// no caption is cut off by its box, no two captions run into each other, and every subscript
// digit stands in the blank that its formula leaves for it.
#include "course_fixture.h"

#include "pages/infopage.h"
#include "platform/windowless.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QWidget>
#include <climits>
#include <optional>

using namespace quillon;
using namespace testing_quillon;

namespace {

// A pixel belongs to a text's ink when the text covers at least half of it.
constexpr int kInkAlpha = 128;

// Where a control's container lies in its window, in pixels.
QPoint containerOrigin(const ql::Control& c)
{
    QPoint origin;
    for (QWidget* w = c.host(); w && !w->isWindow(); w = w->parentWidget())
        origin += w->pos();
    return origin;
}

// The pixels one caption covers, drawn whole, in window pixels.
struct Ink {
    const ql::Label* label = nullptr;
    QPoint origin; // of the label's container
    QImage alpha;  // covers `area`
    QRect area;
    QRect bounds; // the ink's own bounds

    bool at(QPoint p) const { return area.contains(p) && qAlpha(alpha.pixel(p - area.topLeft())) >= kInkAlpha; }
};

// A label under a picture that covers all it draws is a click zone: the pupil sees the picture.
bool hiddenUnderAPicture(const ql::Label& label)
{
    for (const ql::Control* c : label.host()->stack()) {
        if (c == &label)
            return false;
        if (const auto* image = dynamic_cast<const ql::Image*>(c);
            image && image->Visible() && !image->picture().isEmpty() && image->pixelRect().contains(label.drawnArea()))
            return true;
    }
    return false;
}

bool seenByThePupil(const ql::Label& l)
{
    return l.Visible() && l.host() && l.host()->isVisible() && !l.Caption().trimmed().isEmpty() &&
           !hiddenUnderAPicture(l);
}

Ink inkOf(const ql::Label& label)
{
    Ink ink{&label, containerOrigin(label), {}, {}, {}};
    QRectF reach = label.pixelRect();
    for (const QRectF& line : label.captionLines())
        reach |= line;
    ink.area = reach.toAlignedRect().adjusted(-8, -8, 8, 8).translated(ink.origin);
    ink.alpha = QImage(ink.area.size(), QImage::Format_ARGB32_Premultiplied);
    ink.alpha.fill(Qt::transparent);
    {
        QPainter p(&ink.alpha);
        p.translate(ink.origin - ink.area.topLeft());
        label.paintWholeCaption(p);
    }
    for (int y = 0; y < ink.area.height(); ++y)
        for (int x = 0; x < ink.area.width(); ++x)
            if (qAlpha(ink.alpha.pixel(x, y)) >= kInkAlpha)
                ink.bounds |= QRect(ink.area.left() + x, ink.area.top() + y, 1, 1);
    return ink;
}

QString describe(const ql::Label& l)
{
    QString text = l.Caption().simplified();
    if (text.size() > 40)
        text = text.left(37) + QStringLiteral("...");
    return QStringLiteral("%1 \"%2\"").arg(l.key(), text);
}

// Ink that falls outside the area the label draws in: the pupil sees it cut off.
int pixelsCutOff(const Ink& ink)
{
    const QRect drawn = ink.label->drawnArea().translated(ink.origin);
    int cut = 0;
    for (int y = ink.bounds.top(); y <= ink.bounds.bottom(); ++y)
        for (int x = ink.bounds.left(); x <= ink.bounds.right(); ++x)
            if (!drawn.contains(x, y) && ink.at({x, y}))
                ++cut;
    return cut;
}

int pixelsShared(const Ink& a, const Ink& b)
{
    const QRect both = a.bounds & b.bounds;
    int shared = 0;
    for (int y = both.top(); y <= both.bottom(); ++y)
        for (int x = both.left(); x <= both.right(); ++x)
            if (a.at({x, y}) && b.at({x, y}))
                ++shared;
    return shared;
}

bool isSubscriptDigit(const ql::Label& l)
{
    static const QRegularExpression digits(QStringLiteral("^\\s*[0-9]+\\s*$"));
    return digits.match(l.Caption()).hasMatch();
}

// The rows a caption's ink covers within one of its lines, in window pixels.
std::pair<int, int> inkRowsWithin(const Ink& ink, const QRectF& line)
{
    int top = INT_MAX, bottom = INT_MIN;
    for (int y = std::max(int(line.top()), ink.bounds.top()); y < std::min(int(line.bottom()), ink.bounds.bottom() + 1); ++y)
        for (int x = ink.bounds.left(); x <= ink.bounds.right(); ++x)
            if (ink.at({x, y})) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                break;
            }
    return {top, bottom};
}

// The line of a larger caption that a subscript digit lies over, in window pixels: the digit's
// box meets the line and the middle of its ink is level with the line's letters (a digit
// standing wholly above or below a text, a charge or a count, belongs to no formula).
std::optional<QRectF> formulaLineUnder(const Ink& digit, const Ink& formula)
{
    if (formula.label->font().size <= digit.label->font().size)
        return std::nullopt;
    const QRectF digitBox = QRectF(digit.label->pixelRect()).translated(digit.origin);
    for (const QRectF& line : formula.label->captionLines()) {
        const QRectF placed = line.translated(formula.origin);
        if (!placed.intersects(digitBox))
            continue;
        const auto [top, bottom] = inkRowsWithin(formula, placed);
        const int middle = digit.bounds.center().y();
        if (top <= middle && middle <= bottom)
            return placed;
    }
    return std::nullopt;
}

// True when the formula has ink in the column through the middle of the digit's ink, within
// the line: the digit then stands on a letter instead of in a blank.
bool standsOnALetter(const Ink& digit, const Ink& formula, const QRectF& line)
{
    const int x = digit.bounds.center().x();
    for (int y = int(line.top()); y < int(line.bottom()); ++y)
        if (formula.at({x, y}))
            return true;
    return false;
}

void checkTexts(ql::Form& window, const QString& where)
{
    std::vector<Ink> inks;
    for (ql::Control* c : window.controls())
        if (auto* l = dynamic_cast<ql::Label*>(c); l && seenByThePupil(*l))
            inks.push_back(inkOf(*l));
    for (const Ink& ink : inks)
        if (const int cut = pixelsCutOff(ink))
            ADD_FAILURE() << qPrintable(where) << ": " << qPrintable(describe(*ink.label)) << " is cut off by its box ("
                          << cut << " pixels of its text outside it)";
    for (size_t i = 0; i < inks.size(); ++i)
        for (size_t j = i + 1; j < inks.size(); ++j)
            if (inks[i].bounds.intersects(inks[j].bounds))
                if (const int shared = pixelsShared(inks[i], inks[j]))
                    ADD_FAILURE() << qPrintable(where) << ": " << qPrintable(describe(*inks[i].label)) << " runs into "
                                  << qPrintable(describe(*inks[j].label)) << " (" << shared << " pixels)";
    for (const Ink& digit : inks) {
        if (!isSubscriptDigit(*digit.label))
            continue;
        for (const Ink& formula : inks) {
            if (&formula == &digit)
                continue;
            if (const auto line = formulaLineUnder(digit, formula); line && standsOnALetter(digit, formula, *line))
                ADD_FAILURE() << qPrintable(where) << ": subscript " << qPrintable(describe(*digit.label))
                              << " stands on a letter of " << qPrintable(describe(*formula.label))
                              << " instead of in a blank";
        }
    }
}

class EveryText : public CourseTest, public ::testing::WithParamInterface<int> {};

} // namespace

TEST_P(EveryText, SitsInsideItsBoxApartFromTheOthersAndEachSubscriptInItsBlank)
{
    const int page = GetParam();
    ql::Form& first = openPage(page);
    const auto* info = dynamic_cast<InfoPage*>(&first);
    const int steps = info ? info->stepCount() : 0;
    const int16_t arrow = info ? info->nav().arrow : 0;
    first.Unload();
    for (int step = 0; step <= steps; ++step) {
        ql::Form& window = openPage(page);
        for (int i = 0; i < step; ++i)
            Pupil(window).click(window.label(QStringLiteral("Label3"), arrow));
        settle();
        checkTexts(window, QStringLiteral("page %1 (%2) step %3").arg(page).arg(window.className()).arg(step));
        if (page != 0)
            window.Unload();
    }
}

INSTANTIATE_TEST_SUITE_P(Course, EveryText, ::testing::Range(0, lastPage() + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "page" + std::to_string(info.param); });
