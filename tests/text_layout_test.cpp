// Every text of the course as the pupil sees it, page by page and reveal step by reveal step:
// no caption is cut off by its box, no two captions run into each other, and every subscript
// digit stands in the blank that its formula leaves for it. A caption that draws no ink, or a
// page where the check saw no ink at all, fails too: the check would have looked at nothing.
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
    int pixels = 0;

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
            if (qAlpha(ink.alpha.pixel(x, y)) >= kInkAlpha) {
                ink.bounds |= QRect(ink.area.left() + x, ink.area.top() + y, 1, 1);
                ++ink.pixels;
            }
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

// One fault the check finds: what is wrong, with which labels, and the details in words.
struct TextFault {
    QString kind; // "cut off", "runs into", "on a letter", "no ink"
    QStringList labels;
    QString message;
};

// What the check finds on one window, and how many pixels of caption ink it looked at.
struct TextsSeen {
    std::vector<TextFault> faults;
    int inkPixels = 0;
};

TextsSeen examineTexts(ql::Form& window)
{
    TextsSeen seen;
    std::vector<Ink> inks;
    for (ql::Control* c : window.controls())
        if (auto* l = dynamic_cast<ql::Label*>(c); l && seenByThePupil(*l))
            inks.push_back(inkOf(*l));
    for (const Ink& ink : inks) {
        seen.inkPixels += ink.pixels;
        const ql::Label& l = *ink.label;
        if (ink.pixels == 0)
            seen.faults.push_back({QStringLiteral("no ink"), {l.key()}, describe(l) + QStringLiteral(" draws no ink")});
        if (const int cut = pixelsCutOff(ink))
            seen.faults.push_back({QStringLiteral("cut off"), {l.key()},
                                   QStringLiteral("%1 is cut off by its box (%2 pixels of its text outside it)").arg(describe(l)).arg(cut)});
    }
    for (size_t i = 0; i < inks.size(); ++i)
        for (size_t j = i + 1; j < inks.size(); ++j)
            if (inks[i].bounds.intersects(inks[j].bounds))
                if (const int shared = pixelsShared(inks[i], inks[j]))
                    seen.faults.push_back({QStringLiteral("runs into"), {inks[i].label->key(), inks[j].label->key()},
                                           QStringLiteral("%1 runs into %2 (%3 pixels)")
                                               .arg(describe(*inks[i].label), describe(*inks[j].label))
                                               .arg(shared)});
    for (const Ink& digit : inks) {
        if (!isSubscriptDigit(*digit.label))
            continue;
        for (const Ink& formula : inks) {
            if (&formula == &digit)
                continue;
            if (const auto line = formulaLineUnder(digit, formula); line && standsOnALetter(digit, formula, *line))
                seen.faults.push_back({QStringLiteral("on a letter"), {digit.label->key(), formula.label->key()},
                                       QStringLiteral("subscript %1 stands on a letter of %2 instead of in a blank")
                                           .arg(describe(*digit.label), describe(*formula.label))});
        }
    }
    return seen;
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
        const QString where = QStringLiteral("page %1 (%2) step %3").arg(page).arg(window.className()).arg(step);
        const TextsSeen seen = examineTexts(window);
        for (const TextFault& fault : seen.faults)
            ADD_FAILURE() << qPrintable(where) << ": " << qPrintable(fault.message);
        EXPECT_GT(seen.inkPixels, 0) << qPrintable(where) << ": no caption ink was looked at";
        if (page != 0)
            window.Unload();
    }
}

INSTANTIATE_TEST_SUITE_P(Course, EveryText, ::testing::Range(0, lastPage() + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "page" + std::to_string(info.param); });

// A small window with one fault of each kind beside the same texts set right (TestTextFaults):
// the check names exactly those faults and none of the clean texts.
TEST(TextCheck, FlagsEachFaultOfTheFixtureAndNoCleanText)
{
    ql::Form fixture(QStringLiteral("TestTextFaults"));
    fixture.Show();
    settle();
    const TextsSeen seen = examineTexts(fixture);
    QStringList found;
    for (const TextFault& fault : seen.faults)
        found << fault.kind + QLatin1Char(' ') + fault.labels.join(QLatin1Char(' '));
    found.sort();
    EXPECT_EQ(found.join(QStringLiteral("; ")),
              QStringLiteral("cut off Cut; on a letter Digit(0) Formula(0); runs into Touch(0) Touch(1)"));
    EXPECT_GT(seen.inkPixels, 0);
    fixture.Unload();
    settle();
}
