// InfoPage: an information page whose items the pupil uncovers step by step with the arrow
// button (element 4 of the navigation bar). What each step does, the counter, the bar, the
// end of the reveal, the page's other buttons and its blink come from the "page" part of the
// window's content, written as small scripts of actions (content/README.md).
#pragma once

#include "pagewindow.h"

#include <QJsonValue>

#include <QColor>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace ql {
struct WindowContent;
}

namespace quillon {

// One action of a page script.
struct StepAction {
    enum class Op { Show, Hide, Set, Start, Stop };
    Op op = Op::Show;
    QString name;
    int16_t index = ql::kNoIndex;
    // Op::Set: the properties given, applied in this order.
    std::optional<QString> caption;
    std::optional<QColor> foreColor;
    std::optional<QColor> backColor;
    std::optional<QColor> borderColor;
    std::optional<QString> picture;
    std::optional<bool> enabled;
};
using PageScript = std::vector<StepAction>;

class InfoPage : public PageWindow {
public:
    explicit InfoPage(QString className, NavLayout nav = {}, QString contentName = {});

    enum class Counter { Shared, Page, None };
    // How the reveal ends at its last step: the bar loses its arrow and the arrow button stops
    // reacting (ArrowOff), or only the bar changes and the arrow stays clickable, the counter
    // resting at the last step (BarOnly).
    enum class End { ArrowOff, BarOnly };
    struct Item {
        QString name;
        int16_t index;
        bool show; // false: the step hides the item again
    };

    int stepCount() const { return static_cast<int>(steps_.size()); }
    // The step reached: the shared StepCounter, the page's own PageStep, or 0/1 on a page without a counter.
    int currentStep() const;
    const std::vector<PageScript>& steps() const { return steps_; }
    End end() const { return end_; }
    // Whether a navigation element other than Menu, Previous and Next runs a script of its own
    // (the answer buttons of a page) instead of the reveal.
    bool hasButtonScript(int16_t index) const { return buttons_.count(index) != 0; }

    int16_t PageStep = 0;
    // The phase of the page's blink, 0 or 1; kept by the window object across loads.
    int16_t BlinkOn = 0;

protected:
    // Set-up, background, counter back to 0, the bar of the page's variant, the load script.
    void Form_Load() override;
    void navButtonClicked(int16_t index) override;
    // The arrow: counter + 1, the step's actions, and the end of the reveal after the last.
    virtual void revealStep();
    // Runs after the actions of `step` (before the end of the reveal).
    virtual void afterStep(int step) { Q_UNUSED(step); }
    // The bar loses its arrow and, unless the page keeps it, the arrow button stops reacting.
    virtual void RevealLastStep();
    BarPicture bar() const { return bar_; }
    void run(const PageScript& script);

private:
    void blinkTick();

    Counter counter_ = Counter::None;
    BarPicture bar_ = BarPicture::Grey;
    End end_ = End::ArrowOff;
    QColor background_;
    PageScript load_;
    std::vector<PageScript> steps_;
    std::map<int16_t, PageScript> buttons_;
    QString blinkTimer_;
    bool blinkOnPageStep_ = false;
    std::vector<PageScript> blinkPhases_;
    bool revealedSingleStep_ = false;
};

// Reads one script of a window's page content (`field` names it in errors, "steps[0]"),
// checking each name against the window's controls; throws ContentError naming the field.
PageScript readPageScript(const ql::WindowContent& content, const QJsonValue& script, const QString& field);

// "Label7(2)" or "-Label7(2)" as a step item; throws ContentError for anything else.
InfoPage::Item parseStepItem(const QString& text);
// The same, where "Label7(10..33)" names elements 10 to 33 in index order.
std::vector<InfoPage::Item> parseStepItems(const QString& text);

} // namespace quillon
